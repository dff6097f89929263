#include "DeferredTranslator.h"

DeferredTranslator::DeferredTranslator(const QLocale& locale, const QString& filename, const QString& prefix,
                                       const QString& directory)
    : locale_(locale), filename_(filename), prefix_(prefix), directory_(directory) {}

void DeferredTranslator::ensureRead() const {
  // Texts may be asked from several threads at once: the file is read once, by the first.
  std::call_once(once_, [this] {
    (void)translator_.load(locale_, filename_, prefix_, directory_);
    read_ = true;
  });
}

QString DeferredTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                      int n) const {
  ensureRead();
  return translator_.translate(context, sourceText, disambiguation, n);
}

bool DeferredTranslator::isEmpty() const {
  return read_ && translator_.isEmpty();
}

bool DeferredTranslator::read() const { return read_; }
