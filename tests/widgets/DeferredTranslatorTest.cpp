/*
 * Checks a translator built from a locale, a file name, a prefix and a folder. It should read its
 * catalogue only on the first translate(), give the same answers as a QTranslator loaded at once,
 * stay consistent when threads race on that first read, and give null texts when the file is
 * missing.
 */
#include "widgets/DeferredTranslator.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

QString translations() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

DeferredTranslator qtbase(const QString& filename = QStringLiteral("qtbase")) {
  return {QLocale(QLocale::French), filename, QStringLiteral("_"), translations()};
}

// Texts of Qt's own: shortcuts, buttons, a plural, and one that no file holds.
const struct {
  const char* context;
  const char* source;
  const char* disambiguation;
  // -1 asks for no plural form; 3 and 1 make the same text pick its different plural forms.
  int n;
} kTexts[] = {{"QShortcut", "Ctrl", nullptr, -1},
              {"QPlatformTheme", "&Yes", nullptr, -1},
              {"QPlatformTheme", "Cancel", nullptr, -1},
              {"QFileDialog", "%n file(s)", nullptr, 3},
              {"QFileDialog", "%n file(s)", nullptr, 1},
              {"Scenova", "no such text", nullptr, -1}};

class DeferredTranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // eager_ is the reference every answer is compared with. Without Qt's French catalogue there
    // is nothing to compare against, so GTEST_SKIP in SetUp skips the test body.
    if (!eager_.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"), translations()))
      GTEST_SKIP() << "Qt's French translations are not installed";
  }
  QTranslator eager_;
};

TEST_F(DeferredTranslatorTest, ReadsItsFileOnlyWhenATextIsAsked) {
  DeferredTranslator translator = qtbase();
  EXPECT_FALSE(translator.read());
  // isEmpty() gives false before the file is read, and it does not read the file, as the second
  // read() check shows.
  EXPECT_FALSE(translator.isEmpty());
  EXPECT_FALSE(translator.read());
  translator.translate("QShortcut", "Ctrl");
  EXPECT_TRUE(translator.read());
  EXPECT_FALSE(translator.isEmpty());
}

TEST_F(DeferredTranslatorTest, AnswersAsTheFileLoadedAtOnce) {
  DeferredTranslator translator = qtbase();
  ASSERT_FALSE(eager_.translate("QPlatformTheme", "&Yes").isEmpty());
  for (const auto& t : kTexts)
    EXPECT_EQ(translator.translate(t.context, t.source, t.disambiguation, t.n),
              eager_.translate(t.context, t.source, t.disambiguation, t.n))
        << t.context << " / " << t.source << " / " << t.n;
}

TEST_F(DeferredTranslatorTest, ThreadsAskingAtOnceGetTheSameAnswers) {
  DeferredTranslator translator = qtbase();
  std::vector<QString> answers(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < answers.size(); ++i)
    threads.emplace_back([&, i] { answers[i] = translator.translate("QPlatformTheme", "&Yes"); });
  for (std::thread& t : threads) t.join();
  for (const QString& answer : answers) EXPECT_EQ(answer, eager_.translate("QPlatformTheme", "&Yes"));
}

// A plain TEST needs no installed catalogue, so it runs even where the fixture would skip.
TEST(DeferredTranslator, AMissingFileGivesNoTexts) {
  DeferredTranslator translator = qtbase(QStringLiteral("no_such_catalogue"));
  // read() becomes true even though the file could not be read, and the translator then counts as
  // empty.
  EXPECT_TRUE(translator.translate("QShortcut", "Ctrl").isNull());
  EXPECT_TRUE(translator.read());
  EXPECT_TRUE(translator.isEmpty());
}

}  // namespace
