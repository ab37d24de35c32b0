#pragma once

#include <QString>

// Korean particles after a name the app does not know beforehand: a text written with both forms,
// "‘%1’을(를) 삭제할까요?", gets the one the name's last sound takes ("‘Gmail’을", "‘네이버’를").
namespace KoreanParticles {

// The text with %1 filled in by the word and each particle written both ways right after %1 (closing
// quotes between them allowed) chosen: 을(를), 이(가), 은(는), 과(와). Other texts only get %1 filled.
QString filledIn(const QString &text, const QString &word);
// Whether the word, read aloud in Korean, ends on a consonant (a final consonant, 받침): Hangul by
// its last syllable, digits by their Korean names, Latin letters by the usual Korean reading of an
// English word (short capitals by their letter names).
bool endsOnConsonant(const QString &word);

} // namespace KoreanParticles
