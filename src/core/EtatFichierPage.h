#pragma once

#include <QString>

class FileStamp;
class Page;

// What a page file is, as far as showing it as a page goes.
enum class EtatFichierPage {
  Page,       // it holds a page record
  Absente,    // nothing bears its name
  Dossier,    // a folder bears its name
  Illisible,  // it cannot be read, or is too large to be a page
  Vide,       // it holds nothing but blanks and line ends
  Binaire,    // it is not text
  SansPage,   // it is text, but none of its lines is a page record
};

// Looks at the page file at path, reading it once. For every answer but Page, errorText gets the
// French reason, naming the file; for Page, lue and stamp (when given) get the page read and the
// stamp of its bytes.
EtatFichierPage etat_fichier_page(const QString& path, QString* errorText = nullptr, Page* lue = nullptr,
                                  FileStamp* stamp = nullptr);
