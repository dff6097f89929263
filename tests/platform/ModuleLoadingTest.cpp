// Runs in a process of its own: it checks which libraries the process has mapped, from its start.
#include <gtest/gtest.h>

#include <QFile>

#include "TempDir.h"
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
