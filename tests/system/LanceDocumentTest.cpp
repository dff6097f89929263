#include "SystemTestSupport.h"

#include "system/LanceDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageShell, OneMessagePerCode) {
  const struct {
    int code;
    const char* message;
  } cases[] = {
      {2, "Fichier non trouvé"},
      {3, "Chemin non trouvé"},
      {5, "Accès refusé ou opération interrompue"},
      {8, "Mémoire insuffisante"},
      {11, "Erreur dans le format de fichier"},
      {26, "Une violation de partage est survenue"},
      {27, "Association de fichier incomplète"},
      {28, "DDE Time out"},
      {29, "DDE transaction failed"},
      {30, "DDE busy"},
      {31, "Pas d'extension de fichier ou d'association"},
      {32, "DLL introuvable"},
      {0, "Une erreur est survenue"},
      {4, "Une erreur est survenue"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_shell(c.code), QString::fromUtf8(c.message)) << c.code;
}

TEST(LanceDocument, FailureShowsAWarning) {
  ensureApplication();
  RecordingSeams seams;
  QStringList opened;
  setOpenRecorder([&](const QString& target) {
    opened << target;
    return opened.size() == 1 ? 31 : SHELL_OK;
  });
  SeenBox seen;
  answerNextBox(&seen, QMessageBox::Ok);
  lance_document(QStringLiteral("rapport.xyz"));
  flushPendingAnswer();
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, QStringLiteral("Scenova - Problème"));
  EXPECT_EQ(seen.text, QStringLiteral("Pas d'extension de fichier ou d'association"));
  EXPECT_EQ(seen.icon, QMessageBox::Warning);

  SeenBox none;
  answerNextBox(&none, QMessageBox::Ok);
  lance_document(QStringLiteral("https://exemple.fr"));
  flushPendingAnswer();
  EXPECT_FALSE(none.shown);
  EXPECT_EQ(opened, (QStringList{"rapport.xyz", "https://exemple.fr"}));
}

}  // namespace
