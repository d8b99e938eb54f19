#pragma once

class QLineEdit;
class QString;

// A password box never lets its text out to a screen reader or any other program listening on
// the accessibility bus: what they hear of it, asked or told, is its mask characters.
namespace forms::qt {

// Whether a line edit hides what is typed in it.
bool isSecret(const QLineEdit* box);

// The text a password box shows: one mask character for each of the text's characters.
QString masked(const QLineEdit& box, const QString& text);

// Has every text change of a password box told with its mask characters in place of its text.
// Qt's line edit tells its typed, pasted and removed text as it is, whatever it shows.
void maskSecretChanges();

}  // namespace forms::qt
