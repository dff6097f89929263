#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <atomic>
#include <mutex>

// A translator that reads its translation file the first time a text is asked of it, so that a
// program whose start shows none of Qt's own texts does not read the file at start. It answers as
// a QTranslator loaded from that file would: nothing at all when the file is missing or unreadable.
class DeferredTranslator : public QTranslator {
 public:
  // The file is named as for QTranslator::load(locale, filename, prefix, directory).
  DeferredTranslator(const QLocale& locale, const QString& filename, const QString& prefix, const QString& directory);

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  // False until the file has been read: a file is expected to hold texts.
  bool isEmpty() const override;

  // True once the file has been looked for (whether or not it was found).
  bool read() const;

 private:
  void ensureRead() const;

  const QLocale locale_;
  const QString filename_;
  const QString prefix_;
  const QString directory_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> read_{false};
  mutable QTranslator translator_;
};
