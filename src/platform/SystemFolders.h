#pragma once

#include <QString>

// Stand-ins for the Windows system queries.

// "NT": this platform behaves as the NT family (environment variables expand natively).
QString version_windows();

// The user's configuration folder of this system (it holds system.ini), ending with a separator.
// The settings' configFolder overrides it, so tests and portable keys can keep it elsewhere.
QString rep_windows();

// The temporary folder, ending with a separator.
QString rep_temporaire();
