#pragma once

#include <QString>

class QWidget;

// Opening a file, folder or address from the editor, with its failures reported.

// Opens a file, folder or address with its default application; returns the shell's code
// (above 32 on success).
int execute_shell(const QString& file);

// The French message for a failure code of execute_shell.
QString message_shell(int code);

// Opens a file, folder or address; on failure shows a warning box "Scenova - Problème" whose
// text says why.
void lance_document(const QString& file, QWidget* parent = nullptr);
