/*
 * Reads and rewrites the cloze fields of a statement held as one string. TBalayageCloze supplies
 * brace pairs one after the other, and two families of functions work on them. EstChampCloze
 * recognises a field by its marker and serves the functions that unify the fields or list their
 * choices; the search for right answers ignores the marker and looks only at the marks inside the
 * braces. Since the rewriting functions change the text while scanning it, they reset the scan
 * position after each change.
 */
#include "schooldata/qcm/UtilitaireMrv_ImportQCM.h"

#include <cstdint>

#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr size_t kAucunePosition = std::string_view::npos;
constexpr std::string_view kMarqueurChoixCloze = "MULTICHOICE:";
constexpr std::string_view kMarqueurSaisieCloze = "SHORTANSWER:";
constexpr std::string_view kNumeroChampCloze = " ¤%d¤ ";

// The next span: the first "{" at or after the scan's end position and the
// first "}" after it; the end position then moves to that "}".
struct TBalayageCloze {
  std::string_view Texte;
  size_t Fin = 0;

  // The two searches are independent, so a stray closing brace gives a reversed pair. In "{a} b }
  // {c}" the second call yields 8 and 6; the callers reject that pair, and the third call,
  // starting from 6, finds 8 and 10.
  bool Suivant(size_t& AOuvrante, size_t& AFermante) {
    if (Fin >= Texte.size()) return false;
    AOuvrante = Texte.find('{', Fin);
    AFermante = Texte.find('}', Fin + 1);
    if (AOuvrante == kAucunePosition || AFermante == kAucunePosition) return false;
    Fin = AFermante;
    return true;
  }
};

// Without the weight "%n%" that may lead a choice.
std::string TexteChoixCloze(std::string_view AChoix) {
  // "%50%Lyon" gives "Lyon"; a text with a single "%", such as "20%", stays whole.
  const size_t premier = AChoix.find('%');
  if (premier != kAucunePosition) {
    const size_t second = AChoix.find('%', premier + 1);
    if (second != kAucunePosition) AChoix.remove_prefix(second + 1);
  }
  return std::string(AChoix);
}

// The choices of the field whose marker ends at ADebut and whose "}" is at
// AFin, read backwards.
std::vector<std::string> ChoixDuChampCloze(std::string_view ATexte, size_t ADebut, size_t AFin) {
  // For "=Paris#ok~%50%Lyon" the backward walk meets "~" and takes "Lyon", then "#" pulls the end
  // back to the "s" of "Paris", and the "=" after the marker's ":" takes "Paris". The signed
  // offsets let the end fall below the start when nothing is left to take.
  std::vector<std::string> choix;
  const auto debut = static_cast<int64_t>(ADebut);
  int64_t fin = static_cast<int64_t>(AFin) - 1;  // last character of the current choice
  auto prendre = [&](int64_t APremier) {
    if (fin < APremier) return;
    std::string texte = TexteChoixCloze(
        ATexte.substr(static_cast<size_t>(APremier), static_cast<size_t>(fin - APremier + 1)));
    if (!texte.empty()) choix.push_back(std::move(texte));
  };
  for (int64_t i = fin; i >= debut; --i) {
    const char c = ATexte[static_cast<size_t>(i)];
    if (c == '#' || c == '*') {
      fin = i - 1;
    } else if (c == '~' || (c == '=' && i > 0 &&
                            (ATexte[static_cast<size_t>(i - 1)] == ':' ||
                             ATexte[static_cast<size_t>(i - 1)] == '~'))) {
      prendre(i + 1);
      fin = i - 1;
    }
  }
  // Takes a first choice that no "=" introduces; after a leading "=" the end already lies before
  // the start and nothing is added.
  prendre(debut);
  return choix;
}

// The right answer of the span between the braces, when it has one.
bool BonneReponseDuSpanCloze(std::string_view ATexte, size_t AOuvrante, size_t AFermante,
                             std::string& AReponse) {
  if (AFermante <= AOuvrante + 1) return false;
  int64_t fin = static_cast<int64_t>(AFermante) - 1;
  const auto premier = static_cast<int64_t>(AOuvrante) + 1;
  // Walking backwards makes the last marked choice win: "=4~=quatre#bien" gives "quatre". An "="
  // inside a text is no mark, so "=x=2" after the marker gives "x=2".
  for (int64_t i = fin; i >= premier; --i) {
    const char c = ATexte[static_cast<size_t>(i)];
    bool trouve = false;
    if (c == '#' || c == '*' || c == '~') {
      fin = i - 1;
    } else if (c == '=') {
      const char avant = ATexte[static_cast<size_t>(i - 1)];
      trouve = avant == '~' || avant == ':';
    } else if (c == '%') {
      // Stands on the closing "%" of "%100%"; the bound keeps the three characters before it
      // inside the braces.
      trouve = i - 3 >= premier && ATexte.substr(static_cast<size_t>(i - 3), 3) == "100";
    }
    if (trouve) {
      AReponse =
          fin > i
              ? std::string(ATexte.substr(static_cast<size_t>(i + 1), static_cast<size_t>(fin - i)))
              : std::string();
      return true;
    }
  }
  return false;
}

}  // namespace

bool EstChampCloze(std::string_view ATexte, size_t& ADebut, size_t AFin, bool& AChoix) {
  AChoix = false;
  if (ADebut == kAucunePosition || AFin == kAucunePosition || ADebut >= AFin) return false;
  // The search runs to the end of the whole text, so a marker found beyond AFin belongs to a later
  // span and must be refused.
  size_t position = ATexte.find(kMarqueurChoixCloze, ADebut);
  if (position != kAucunePosition && position <= AFin) {
    ADebut = position + kMarqueurChoixCloze.size();
    AChoix = ADebut < AFin;
    return AChoix;
  }
  position = ATexte.find(kMarqueurSaisieCloze, ADebut);
  if (position != kAucunePosition && position <= AFin) {
    ADebut = position + kMarqueurSaisieCloze.size();
    return ADebut < AFin;
  }
  return false;
}

bool UniformiserChampsCloze(std::string& ATexte, bool& AChoix) {
  AChoix = false;
  bool premier = true, retire = false;
  TBalayageCloze balayage{ATexte};
  size_t ouvrante = 0, fermante = 0;
  while (balayage.Suivant(ouvrante, fermante)) {
    // Works on a copy because EstChampCloze moves its start past the marker, while the removal
    // needs the opening brace.
    size_t debut = ouvrante;
    bool choix = false;
    if (!EstChampCloze(ATexte, debut, fermante, choix)) continue;
    if (premier) {
      AChoix = choix;
      premier = false;
    } else if (choix != AChoix) {
      ATexte.erase(ouvrante, fermante - ouvrante + 1);
      retire = true;
      // The view still has the length from before the removal, so it is taken again, and the scan
      // resumes where the removed field began.
      balayage.Texte = ATexte;
      balayage.Fin = ouvrante;
    }
  }
  return retire;
}

std::vector<std::vector<std::string>> ListesChoixCloze(std::string_view ATexte) {
  std::vector<std::vector<std::string>> listes;
  TBalayageCloze balayage{ATexte};
  size_t ouvrante = 0, fermante = 0;
  while (balayage.Suivant(ouvrante, fermante)) {
    size_t debut = ouvrante;
    bool choix = false;
    if (EstChampCloze(ATexte, debut, fermante, choix))
      listes.push_back(ChoixDuChampCloze(ATexte, debut, fermante));
  }
  return listes;
}

bool BonneReponseClozeSuivante(std::string_view ATexte, std::string& AReponse, size_t& ADebut,
                               size_t& AFin) {
  // Passing back the previous AFin continues the scan from that closing brace; when nothing is
  // found, the three outputs keep their values.
  TBalayageCloze balayage{ATexte, AFin == kAucunePosition ? 0 : AFin};
  size_t ouvrante = 0, fermante = 0;
  while (balayage.Suivant(ouvrante, fermante)) {
    if (BonneReponseDuSpanCloze(ATexte, ouvrante, fermante, AReponse)) {
      ADebut = ouvrante;
      AFin = fermante;
      return true;
    }
  }
  return false;
}

std::vector<std::string> BonnesReponsesCloze(std::string_view ATexte) {
  std::vector<std::string> reponses;
  std::string reponse;
  size_t debut = 0, fin = kAucunePosition;
  while (BonneReponseClozeSuivante(ATexte, reponse, debut, fin)) reponses.push_back(reponse);
  return reponses;
}

void RemplacerChampsCloze(std::string& ATexte, std::string_view AFormat) {
  std::string reponse;
  size_t debut = 0, fin = kAucunePosition;
  int32_t numero = 0;
  while (BonneReponseClozeSuivante(ATexte, reponse, debut, fin)) {
    ++numero;
    const std::string remplacement = AFormat.empty() ? reponse
                                     : AFormat.find(kNumeroChampCloze) != std::string_view::npos
                                         ? Formater(AFormat, {numero})
                                         : Formater(AFormat, {reponse});
    // The length changes here, so the old end no longer holds. "{#}" put at offset 10 gives an end
    // of 12, its own "}", and the mark is not read again as a span.
    ATexte.replace(debut, fin - debut + 1, remplacement);
    // The scan goes on from the last character of the replacement.
    fin = remplacement.empty() ? debut : debut + remplacement.size() - 1;
  }
}

}  // namespace calvane
