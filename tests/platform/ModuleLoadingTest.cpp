// Runs in a process of its own: it checks which libraries the process has mapped, from its start.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QImage>

#include "TempDir.h"
#include "platform/Cursor.h"
#include "platform/Mci.h"
#include "platform/Pictures.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

namespace {

// True when the process has mapped a library whose file name starts with `name`.
bool mapped(const char* name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(QByteArray("/") + name);
}

// Which of the large libraries are mapped, as a short text for the messages: "gst gio wmf".
std::string largeLibraries() {
  std::string names;
  if (mapped("libgstreamer-1.0.so")) names += "gst ";
  if (mapped("libgio-2.0.so")) names += "gio ";
  if (mapped("libwmf-0.2.so")) names += "wmf ";
  return names;
}

// The start of a placeable metafile, enough for the header test; libwmf then refuses the rest.
QByteArray metafileHead() { return QByteArray("\xD7\xCD\xC6\x9A", 4) + QByteArray(40, '\0'); }

// A black bitmap of 8 × 2 pixels, 24 bits a pixel, written by hand: Qt's writers would load
// every decoder.
QByteArray blackBitmap() {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("BM", 2);
  out << quint32(54 + 48) << quint32(0) << quint32(54);
  out << quint32(40) << qint32(8) << qint32(2) << quint16(1) << quint16(24) << quint32(0) << quint32(48) << qint32(0)
      << qint32(0) << quint32(0) << quint32(0);
  return bytes + QByteArray(48, '\0');
}

// Runs first: pictures in the usual formats and pointers load their own decoder, not every
// decoder Qt has.
TEST(ModuleLoading, APictureLoadsOnlyItsOwnDecoder) {
  TempDir dir;
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(writeCursor(dir.path() + "main.cur", picture, QPoint(1, 1)));
  ASSERT_FALSE(mapped("libqgif.so"));
  ASSERT_FALSE(mapped("libqico.so"));

  // Extensions that lie: the content decides.
  for (const char* name : {"photo.gif", "photo.ico"})
    EXPECT_EQ(loadPicture(dir.write(name, blackBitmap())).size(), QSize(8, 2)) << name;
  EXPECT_FALSE(mapped("libqgif.so"));
  EXPECT_FALSE(mapped("libqico.so"));

  QImage pointer;
  QPoint hotSpot;
  EXPECT_TRUE(readCursor(dir.path() + "main.cur", &pointer, &hotSpot));
  EXPECT_TRUE(mapped("libqico.so"));
  EXPECT_FALSE(mapped("libqgif.so"));
}

TEST(ModuleLoading, EachLargeLibraryIsMappedOnlyWhenItsWorkIsAsked) {
  TempDir dir;
  EXPECT_EQ(largeLibraries(), "");

  // Commands on no opened medium, pictures Qt decodes, registry keys from the store.
  QString reply;
  EXPECT_NE(mciSendString(QStringLiteral("close canal_video"), &reply), 0u);
  EXPECT_NE(mciSendString(QStringLiteral("status canal_son mode"), &reply), 0u);
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  picture.save(dir.path() + "photo.png");
  EXPECT_FALSE(loadPicture(dir.path() + "photo.png").isNull());
  RegistryValue value;
  EXPECT_FALSE(RegQueryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Absent"), {}, &value));
  EXPECT_EQ(largeLibraries(), "");

  EXPECT_TRUE(loadPicture(dir.write("dessin.wmf", metafileHead())).isNull());
  EXPECT_EQ(largeLibraries(), "wmf ");

  QString program;
  FindExecutable(dir.path() + "photo.png", &program);
  EXPECT_EQ(largeLibraries(), "gio wmf ");

  EXPECT_EQ(mciSendString(QStringLiteral("open \"") + dir.path() + "absent.wav\" alias son", &reply), 275u);
  EXPECT_EQ(largeLibraries(), "gst gio wmf ");
}

}  // namespace
