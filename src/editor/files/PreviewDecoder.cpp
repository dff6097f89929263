/*
 * Decodes one picture per call on the global thread pool at the size asked for, then hands it back
 * through the decoded signal; each call creates its own decoder, which deletes itself afterwards.
 */
#include "PreviewDecoder.h"

#include "platform/FileSystem.h"

#include <QImageReader>
#include <QThreadPool>

void PreviewDecoder::start(const QString& path, QSize shown, QObject* context,
                           const std::function<void(const QImage&)>& done) {
  auto* decoder = new PreviewDecoder;
  connect(decoder, &PreviewDecoder::decoded, context, done);
  const QString local = FileSystem::resolveCase(path);
  QThreadPool::globalInstance()->start([decoder, local, shown] {
    QImageReader reader(local);
    reader.setAutoTransform(false);
    reader.setScaledSize(shown);
    emit decoder->decoded(reader.read());
    decoder->deleteLater();
  });
}
