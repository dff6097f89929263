#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// Builds the shipped part of the program folder from the sources in resources/: fond.jpg,
// _ressources/ (pointer, documentation, empty defaults folder) and the demo presentation
// (records and texts in Windows-1252 with CR LF, drawn pictures, synthesised sounds).
class ResourceBuilder {
 public:
  // sourceFolder is resources/ of the repository; outputFolder the program folder to fill.
  ResourceBuilder(const QString& sourceFolder, const QString& outputFolder);

  // Writes every file; false, with the reason on the error output, at the first failure.
  bool run();

 private:
  bool makeFolders();
  bool drawPictures();
  bool writeSounds();
  bool copyFolder(const QString& relative);
  bool writeTexts();
  bool writeDescription();
  bool writePages();
  bool readPages(QHash<QString, QStringList>* pages);
  bool completePageLinks(QHash<QString, QStringList>* pages);
  void dropMissingVideos(QStringList* records) const;
  bool writeRecords(const QString& relative, const QStringList& records);
  bool writeImage(const QString& relative, const QImage& image, const char* format);
  bool writeBytes(const QString& relative, const QByteArray& bytes);
  bool encode1252(const QString& relative, const QStringList& lines, QByteArray* bytes);
  QString readSource(const QString& relative, bool* ok);
  bool fail(const QString& message);

  QString source_;
  QString output_;
};
