#pragma once

#include <QString>
#include <map>
#include <memory>

class MciChannel;
class MciCommand;

// Reads media command strings and drives the channel of each alias.
class MciInterpreter {
 public:
  MciInterpreter();
  ~MciInterpreter();

  // Carries out one command; 0 or an error code. reply receives the answer of a query.
  quint32 send(const QString& command, QString* reply);

 private:
  quint32 open(MciCommand& command);
  quint32 close(MciCommand& command);
  quint32 play(MciChannel& channel, MciCommand& command);
  quint32 status(MciChannel& channel, MciCommand& command, QString* reply);
  quint32 set(MciChannel& channel, MciCommand& command);
  quint32 seek(MciChannel& channel, MciCommand& command);
  quint32 put(MciChannel& channel, MciCommand& command);
  quint32 where(MciChannel& channel, MciCommand& command, QString* reply);
  quint32 setaudio(MciChannel& channel, MciCommand& command);
  quint32 onChannel(const QString& verb, MciCommand& command, QString* reply);

  std::map<QString, std::unique_ptr<MciChannel>> channels_;
};
