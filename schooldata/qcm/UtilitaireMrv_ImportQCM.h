#pragma once

// The holes of a cloze statement: "{" [weight] ":" MULTICHOICE or SHORTANSWER ":"
// choice ("~" choice)* "}", where a choice introduced by "=" (right after ":"
// or "~") or weighted "%100%" is a right answer, a weight "%n%" before a choice
// is not part of its text, and "#" or "*" ends the text (a comment follows).
// The mark "{#}" shown to a respondent is never a field. Positions are byte
// offsets from 0 in the UTF-8 text; every mark is ASCII.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// ADebut is the offset of a "{" and AFin that of the next "}". A choice field
// (AChoix) when "MULTICHOICE:" starts between them, else a typed field when
// "SHORTANSWER:" does; ADebut then moves just after the marker and the span is
// a field when something is left before AFin.
bool EstChampCloze(std::string_view ATexte, size_t& ADebut, size_t AFin, bool& AChoix);

// Keeps only the fields of the kind of the first field (AChoix), removing the
// others "{" to "}"; true when one was removed.
bool UniformiserChampsCloze(std::string& ATexte, bool& AChoix);

// The texts of the choices of each field, in statement order of the fields;
// each field's choices from the last written to the first.
std::vector<std::vector<std::string>> ListesChoixCloze(std::string_view ATexte);

// The right answer of the next span after AFin (any span between "{" and "}")
// that has one: its last marked choice; ADebut and AFin become the span's
// braces. AFin is npos to start from the beginning. False when none is left.
bool BonneReponseClozeSuivante(std::string_view ATexte, std::string& AReponse, size_t& ADebut,
                               size_t& AFin);

// The right answers of the spans in statement order, one per span that has one.
std::vector<std::string> BonnesReponsesCloze(std::string_view ATexte);

// Replaces every span that has a right answer: by the answer itself for an
// empty format; by the format with the span's number (from 1) when it holds
// " ¤%d¤ "; otherwise by the format with its "%s" filled with the answer (a
// format without placeholder, as "{#}", is used as it stands).
void RemplacerChampsCloze(std::string& ATexte, std::string_view AFormat);

// The mark of a hole that the respondent fills.
inline constexpr std::string_view kTrouCloze = "{#}";

}  // namespace calvane
