#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texte/Encodages.h"

namespace calvane {

// Text helpers. Texts are UTF-8; positions are 1-based byte positions in the
// UTF-8 text (0: not found); "characters" are code points; widths count UTF-16
// code units, as the stored formats do.

size_t DernierePositionCaractere(char32_t ACaractere, std::string_view ATexte);
// Occurrences may overlap: the last "aa" of "aaa" is at 2.
size_t DernierePositionSousChaine(std::string_view ASous, std::string_view ATexte);
// ATexte followed by spaces up to ALargeur; longer texts are not cut.
std::string ChaineCompleteeADroite(std::string_view ATexte, size_t ALargeur);
// Every occurrence of each character of ACaracteres removed / replaced.
void ChaineSupprimerCaracteres(std::string& ATexte, std::string_view ACaracteres);
void ChaineRemplacerCaracteres(std::string& ATexte, std::string_view ACaracteres,
                               std::string_view ARemplacement);
// Every character of ATexte becomes ACaractere (one per UTF-16 code unit).
void ChaineRemplir(std::string& ATexte, char32_t ACaractere);
// ATete := the text before the first ACaractere, ATexte := the text after it;
// when ACaractere is absent ATete := ATexte and ATexte := empty.
void ChaineExtraireJusquA(std::string& ATexte, char32_t ACaractere, std::string& ATete);
void ChaineExtraireJusquASousChaine(std::string& ATexte, std::string_view ASous,
                                    std::string& ATete);
bool ChaineContientCaractere(char32_t ACaractere, std::string_view ATexte);
// Appends ALigne, preceded by CR LF when ATexte is not empty.
void AjouterLigne(std::string& ATexte, std::string_view ALigne);
void AjouterAvecSeparateur(std::string& AChaine, std::string_view ATexte,
                           std::string_view ASeparateur);
// Splits ATexte on ASeparateur into at most AMaximum parts (negative: no limit; 0:
// none), the last part taking the remainder. A trailing separator gives a final
// empty part and an empty ATexte one empty part. An empty separator does not split.
std::vector<std::string> ChaineDecouper(std::string_view ATexte, std::string_view ASeparateur,
                                        int AMaximum = -1);
std::string ChaineJoindre(std::string_view ASeparateur, const std::vector<std::string>& AParties);
std::string PremiereLettreMajuscule(std::string_view ATexte);
// The text without the spaces, tabs and line ends around it.
std::string_view SansBlancs(std::string_view ATexte);

// Locale comparison (French collation) with the flags of platform/texte/ComparaisonLocale.h:
// -1, 0 or 1.
int ComparerChainesSelon(std::string_view AChaine1, std::string_view AChaine2, uint32_t ADrapeaux);
// The same ignoring case and accents; 0 when equal.
int ChainesEgalesSansCasseNiAccents(std::string_view AChaine1, std::string_view AChaine2);

// Each value followed by the separator (the last one too), a separator or escape
// character inside a value preceded by the escape character.
std::string ConcatenerAvecEchappement(const std::vector<std::string>& AValeurs,
                                      char32_t ASeparateur, char32_t AEchappement);
// The inverse; raises Exception "Chaîne de caractères tronquée" on an escape
// character at the very end or a last value not closed by a separator.
std::vector<std::string> DecouperAvecEchappement(std::string_view ATexte, char32_t ASeparateur,
                                                 char32_t AEchappement);

// ATexte written in the encoding and read back: characters it lacks are replaced.
std::string ChaineSelonEncodage(std::string_view ATexte, TypeEncodage AEncodage);
bool ContientCaracteresNonAscii(std::string_view ATexte);
// ATexte reduced to ASCII, spaces turned into "_", and ?*,"~/\<>:| removed.
std::string ChaineVersNomDeFichier(std::string_view ATexte);
// Mode 1: lower case; mode 3: lower case reduced to ASCII; otherwise unchanged.
std::string ChaineSelonModeComparaison(std::string_view ATexte, uint32_t AMode);
// The encoding given by the byte order mark, else AParDefaut; answers the mark's length.
size_t DetecterEncodage(std::string_view AOctets, TypeEncodage& AEncodage, TypeEncodage AParDefaut);

}  // namespace calvane
