#include "web/fichiers/OffuscateurJavascript.h"

#include <string_view>
#include <vector>

#include "foundation/serialisation/Flux.h"

namespace calvane {
namespace {

using TypeSections = std::vector<TSection>;

bool EstSymboleOperateur(const TSection& ASection) {
  static constexpr std::string_view symboles[] = {"!", "=", "<", ">", "*", "/", "-",
                                                  "+", "&", "?", ":", "^", "%"};
  if (ASection.GenreToken != TypeGenreTokenJs::SYMBOLE) return false;
  for (std::string_view symbole : symboles)
    if (ASection.Token == symbole) return true;
  return false;
}

bool TexteParmi(const std::string& ATexte, std::initializer_list<std::string_view> ATextes) {
  for (std::string_view texte : ATextes)
    if (ATexte == texte) return true;
  return false;
}

bool EstSymbole(const TSection& ASection, std::string_view ATexte) {
  return ASection.GenreToken == TypeGenreTokenJs::SYMBOLE && ASection.Token == ATexte;
}

TypeSections Decouper(const std::string& ATexte, bool ASupprimerZonesDebug) {
  TypeSections sections;
  TParseurCodeJs parseur;
  parseur.SetChaine(ATexte);
  bool dansZoneDebug = false;
  for (bool suite = parseur.AllerAuDebut(); suite; suite = parseur.Avancer()) {
    if (ASupprimerZonesDebug && parseur.GenreToken() == TypeGenreTokenJs::COMMENTAIRE) {
      if (!dansZoneDebug && parseur.Token() == "/*[IF DEBUG]*/") {
        dansZoneDebug = true;
        continue;
      }
      if (dansZoneDebug && parseur.Token() == "/*[ENDIF DEBUG]*/") {
        dansZoneDebug = false;
        continue;
      }
    }
    if (dansZoneDebug) continue;
    sections.push_back({parseur.Token(), parseur.PreToken(), parseur.GenreToken(),
                        parseur.NbPreLignes() > 0, parseur.LigneToken(), parseur.ColonneToken()});
  }
  return sections;
}

// Each call "assert(...)" goes with its arguments; a ";" keeps the statement separate.
void SupprimerAssert(TypeSections& ASections, const std::string& ANomFichier,
                     const TTraceOffuscation& ATrace) {
  TypeSections resultat;
  resultat.reserve(ASections.size());
  for (size_t i = 0; i < ASections.size(); ++i) {
    const TSection& section = ASections[i];
    const bool appel = section.GenreToken == TypeGenreTokenJs::IDENT && section.Token == "assert" &&
                       i + 1 < ASections.size() && EstSymbole(ASections[i + 1], "(") &&
                       !(!resultat.empty() &&
                         (resultat.back().Token == "function" || EstSymbole(resultat.back(), ".")));
    if (!appel) {
      resultat.push_back(section);
      continue;
    }
    size_t fin = i + 2;
    for (int32_t profondeur = 1; fin < ASections.size(); ++fin) {
      if (EstSymbole(ASections[fin], "(")) ++profondeur;
      if (EstSymbole(ASections[fin], ")") && --profondeur == 0) break;
    }
    if (fin >= ASections.size()) {
      if (ATrace)
        ATrace("Erreur assert : " + ANomFichier + " ligne " +
               std::to_string(section.PositionInitiale) + " colonne " +
               std::to_string(section.Colonne));
      resultat.push_back(section);
      continue;
    }
    if (resultat.empty()) {
      if (fin + 1 < ASections.size()) ASections[fin + 1].NouvelleLigne = section.NouvelleLigne;
    } else if (fin + 1 < ASections.size() && EstSymbole(ASections[fin + 1], ";")) {
      ASections[fin + 1].NouvelleLigne = section.NouvelleLigne;
    } else {
      resultat.push_back({";", " ", TypeGenreTokenJs::SYMBOLE, section.NouvelleLigne,
                          section.PositionInitiale, section.Colonne});
    }
    // The statement that followed is kept as it stands, even when it is another assert.
    i = fin + 1;
    if (i < ASections.size()) resultat.push_back(ASections[i]);
  }
  ASections = std::move(resultat);
}

void SupprimerCaracteresInutiles(TypeSections& ASections) {
  std::erase_if(ASections, [](const TSection& ASection) {
    return ASection.GenreToken == TypeGenreTokenJs::VIDE;
  });
  for (size_t i = 0; i < ASections.size(); ++i) {
    TSection& section = ASections[i];
    const TSection* precedent = i > 0 ? &ASections[i - 1] : nullptr;
    auto regle = [&](bool AViderPreToken, bool AJoindreLigne) {
      section.PreToken = AViderPreToken ? "" : " ";
      if (AJoindreLigne && !(precedent && precedent->GenreToken == TypeGenreTokenJs::COMMENTAIRE))
        section.NouvelleLigne = false;
    };
    const TypeGenreTokenJs genre = section.GenreToken;
    if (!precedent)
      regle(true, true);
    else if (genre == TypeGenreTokenJs::COMMENTAIRE || genre == TypeGenreTokenJs::EXPREG)
      regle(true, false);
    else if (genre == TypeGenreTokenJs::CHAINE || genre == TypeGenreTokenJs::OPERATEURMUL ||
             genre == TypeGenreTokenJs::VIDE)
      regle(true, true);
    else if (TexteParmi(section.Token, {"(", ")", "{", "}"}))
      regle(true, true);
    else if (TexteParmi(precedent->Token, {"{", ",", ";", "("}))
      regle(true, true);
    else if (section.Token == "[")
      regle(true, false);
    else if (precedent->Token == "else")
      regle(false, true);
    else if (section.NouvelleLigne && precedent->Token == ":")
      regle(true, true);
    else if (precedent->GenreToken == TypeGenreTokenJs::OPERATEURMUL)
      regle(true, false);
    else if (EstSymboleOperateur(*precedent))
      regle(true, false);
    else if (EstSymboleOperateur(section))
      regle(true, true);
    else if (section.NouvelleLigne)
      regle(true, false);
    else if (!section.PreToken.empty() && section.PreToken != " ")
      regle(false, false);
  }
}

void CouperLignes(TypeSections& ASections, int32_t AMaxCaracteresLigne) {
  size_t longueur = 0;
  TSection* pointDeCoupe = nullptr;
  const auto maximum = static_cast<size_t>(AMaxCaracteresLigne);
  for (size_t i = 0; i < ASections.size(); ++i) {
    TSection& section = ASections[i];
    if (section.NouvelleLigne) longueur = 0;
    if (i > 0 && EstSymbole(ASections[i - 1], ";")) pointDeCoupe = &section;
    const size_t ajout = section.PreToken.size() + section.Token.size();
    // The line is broken after the last ";" so that no statement is cut in two.
    if (longueur + ajout > maximum && pointDeCoupe) {
      pointDeCoupe->NouvelleLigne = true;
      longueur = 0;
      pointDeCoupe = nullptr;
    }
    longueur += ajout;
  }
}

}  // namespace

std::string TOffuscateurJavascript::OffuscerChaine(const std::string& ATexte,
                                                   const std::string& ANomFichier,
                                                   int32_t AMaxCaracteresLigne,
                                                   TypeOptionsOffuscation AOptions) const {
  TypeSections sections =
      Decouper(ATexte, AOptions.Contient(TypeOptionOffuscation::TOO_SupprimerZoneDEBUG));
  if (AOptions.Contient(TypeOptionOffuscation::TOO_SupprimerCommentaires))
    std::erase_if(sections, [](const TSection& ASection) {
      return ASection.GenreToken == TypeGenreTokenJs::COMMENTAIRE;
    });
  if (!FLangage && AOptions.Contient(TypeOptionOffuscation::TOO_SupprimerAssert))
    SupprimerAssert(sections, ANomFichier, FTrace);
  if (!FLangage && AOptions.Contient(TypeOptionOffuscation::TOO_SupprimerCaracteresInutile))
    SupprimerCaracteresInutiles(sections);
  if (AMaxCaracteresLigne > 0) CouperLignes(sections, AMaxCaracteresLigne);
  size_t longueur = 0;
  for (const TSection& section : sections)
    longueur += (section.NouvelleLigne ? 2 : 0) + section.PreToken.size() + section.Token.size();
  std::string resultat;
  resultat.reserve(longueur);
  for (const TSection& section : sections) {
    if (section.NouvelleLigne) resultat += "\r\n";
    resultat += section.PreToken;
    resultat += section.Token;
  }
  if (FTrace)
    FTrace("Offuscation " + ANomFichier + " " + std::to_string(ATexte.size()) + "->" +
           std::to_string(resultat.size()));
  return resultat;
}

std::unique_ptr<TStream> TOffuscateurJavascript::OffuscerStream(
    const std::string& ANomFichier, TStream& AFlux, int32_t AMaxCaracteresLigne,
    TypeOptionsOffuscation AOptions) const {
  std::string texte(static_cast<size_t>(AFlux.Size()), '\0');
  AFlux.SetPosition(0);
  if (!texte.empty()) AFlux.ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return std::make_unique<TMemoryStream>(
      OffuscerChaine(texte, ANomFichier, AMaxCaracteresLigne, AOptions));
}

}  // namespace calvane
