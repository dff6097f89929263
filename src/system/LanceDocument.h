#pragma once

#include <QString>

class UserPrompts;

// Opening a file, folder or address from the editor, with its failures reported.

// Opens a file, folder or address with its default application; returns the shell's code
// (above 32 on success).
int execute_shell(const QString& file);

// The French message for a failure code of execute_shell.
QString shellFailureText(int code);

// Opens a file, folder or address; on failure tells the user why, with a warning titled
// "Scenova - Problème".
void lance_document(const QString& file, UserPrompts& prompts);
