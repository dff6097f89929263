/*
 * Tests how a document or address is handed to the desktop. shellFailureText turns a shell error
 * code into the French message shown to the user. lance_document opens its target through the open
 * recorder and speaks through UserPrompts only when the open fails. A ScopedOpenRecorder answers
 * in place of the desktop, so the test only records which targets were asked for.
 */
#include "SystemTestSupport.h"

#include "system/LanceDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellFailureText, OneMessagePerCode) {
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
  // Codes without a message of their own, such as 0 and 4, get the generic text.
  for (const auto& c : cases) EXPECT_EQ(shellFailureText(c.code), QString::fromUtf8(c.message)) << c.code;
}

TEST(LanceDocument, OnlyAFailureIsToldAsAWarning) {
  QStringList opened;
  const ScopedOpenRecorder recorder([&](const QString& target) {
    opened << target;
    // Only a target ending in ".xyz" fails, with kShellNoAssociation, so the first call yields one
    // warning and the web address adds none, though both are opened.
    return target.endsWith(".xyz") ? kShellNoAssociation : kShellOk;
  });
  RecordingPrompts prompts;
  lance_document(QStringLiteral("rapport.xyz"), prompts);
  ASSERT_EQ(prompts.seen.size(), 1u);
  EXPECT_EQ(prompts.seen[0].kind, QStringLiteral("tell"));
  EXPECT_EQ(prompts.seen[0].title, QStringLiteral("Scenova - Problème"));
  EXPECT_EQ(prompts.seen[0].text, QStringLiteral("Pas d'extension de fichier ou d'association"));
  EXPECT_EQ(prompts.seen[0].icon, UserPrompts::Icon::Warning);

  lance_document(QStringLiteral("https://exemple.fr"), prompts);
  EXPECT_EQ(prompts.seen.size(), 1u);
  EXPECT_EQ(opened, (QStringList{"rapport.xyz", "https://exemple.fr"}));
}

}  // namespace
