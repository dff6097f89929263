#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

// Decodes a picture at a given size on a worker thread; decoded() arrives on the thread that asked.
class PreviewDecoder : public QObject {
  Q_OBJECT

 public:
  // Starts decoding; done gets the picture (or a null image) on the context's thread, unless the
  // context is gone by then. The decoder deletes itself once it has answered.
  static void start(const QString& path, QSize shown, QObject* context,
                    const std::function<void(const QImage&)>& done);

 signals:
  // The picture decoded, or a null image.
  void decoded(const QImage& image);

 private:
  PreviewDecoder() = default;
};
