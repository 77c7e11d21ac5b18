/*
 * Finds guardians by linked record, by identity or by contact details, and reads what hangs on
 * their address. Searches on a column of the guardian row go through the indexes built in the
 * constructor, while searches on the town, the email or loosely written names walk the whole
 * table. Address data live in a table of their own, so readers go from the guardian's number to
 * NumeroCoordonnees and then to that row. In numeric results, 0 stands for nothing found.
 */
#include "schooldata/responsables/TableMrv_Responsable.h"

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Trimmed of blanks and control characters, then compared ignoring case and accents.
bool Memes(std::string_view AGauche, std::string_view ADroite) {
  // The comparison function returns 0 on equality, despite a name that reads like a yes or no
  // answer, hence the test against 0.
  return ChainesEgalesSansCasseNiAccents(ChaineSansBlancs(AGauche), ChaineSansBlancs(ADroite)) == 0;
}

std::string SansBlancsNiTirets(std::string_view ATexte) {
  // Works on a copy, since the argument is a view. "Jean-Pierre" and "Jean Pierre" both become
  // "JeanPierre".
  std::string texte(ATexte);
  ChaineSupprimerCaracteres(texte, " -");
  return texte;
}

std::string Ascii(std::string_view ATexte) {
  return ChaineSelonEncodage(ATexte, TypeEncodage::ASCII);
}

}  // namespace

TXiResponsable::TXiResponsable(TXiAuthentifiant& AAuthentifiants, TXiCivilite& ACivilites,
                               TXiCoordonnees& ACoordonnees, TXiLiveEdu& ALiveEdu,
                               TXiProfession& AProfessions, TXiSituation& ASituations)
    : FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FLiveEdu(ALiveEdu),
      FProfessions(AProfessions),
      FSituations(ASituations) {
  // The order of the fields serves the searches below, which compare a leading part of the key:
  // two fields for the names, three when the civility counts as well.
  FIndexNom = CreerIndex(true, {"Nom", "Prenoms", "NumeroCivilite", "NumeroCoordonnees"});
  FIndexIdPrv = CreerIndexFiltre({"IdPrv"}, &TXiResponsable::PredicatIdPrv);
  FIndexAuthentifiantENT = CreerIndex(false, {"NumeroAuthentifiantENT"});
  FIndexIdentSconet = CreerIndex(false, {"IdentSconet"});
  FIndexAuthentifiant = CreerIndex(false, {"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = CreerIndex(false, {"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantImportENT = CreerIndex(false, {"NumeroAuthentifiantImportENT"});
  FIndexCivilite = CreerIndex(false, {"NumeroCivilite"});
  FIndexCoordonnees = CreerIndex(false, {"NumeroCoordonnees"});
  FIndexLiveEdu = CreerIndex(false, {"NumeroLiveEdu"});
  FIndexProfession = CreerIndex(false, {"NumeroProfession"});
  FIndexSituation = CreerIndex(false, {"NumeroSituation"});
}

void TXiResponsable::DeclarerReferencements() {
  DeclarerReferencement("NumeroAuthentifiant", &FAuthentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantCAS", &FAuthentifiants, true);
  DeclarerReferencement("NumeroAuthentifiantENT", &FAuthentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantImportENT", &FAuthentifiants, true);
  DeclarerReferencement("NumeroCivilite", &FCivilites, true);
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
  DeclarerReferencement("NumeroLiveEdu", &FLiveEdu, true);
  DeclarerReferencement("NumeroProfession", &FProfessions, true);
  DeclarerReferencement("NumeroSituation", &FSituations, true);
}

void TXiResponsable::InitialiserNouvelArticle(TypeResponsable& AArticle) const {
  TXiMrv<TypeResponsable>::InitialiserNouvelArticle(AArticle);
  // Set after the base initialisation so that these values stand. The struct's own defaults are
  // false for the two flags and 0 for IdPrv, and 0 would count as an assigned, unique identifier.
  AArticle.EstExtrait = true;
  AArticle.DestinataireInfosGenerales = true;
  AArticle.IdPrv = kIdPrvNonAttribue;
}

uint32_t TXiResponsable::ResponsableDIdPrv(uint32_t AIdPrv) {
  // Several guardians can carry the unassigned marker, so looking it up could not single one out;
  // it is answered as not found.
  if (AIdPrv == kIdPrvNonAttribue) return 0;
  TypeResponsable cle;
  cle.IdPrv = AIdPrv;
  return FIndexIdPrv->ChercherNumero(cle);
}

std::vector<uint32_t> TXiResponsable::Liste(TIndex* AIndex, uint32_t TypeResponsable::*AChamp,
                                            uint32_t AValeur) {
  // The other fields of the key keep their defaults, so AChamp has to be the column on which
  // AIndex was built; with a mismatch the index would be searched for 0.
  TypeResponsable cle;
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiResponsable::ResponsablesDeAuthentifiant(uint32_t ANumero) {
  return Liste(FIndexAuthentifiant, &TypeResponsable::NumeroAuthentifiant, ANumero);
}
std::vector<uint32_t> TXiResponsable::ResponsablesDeAuthentifiantCAS(uint32_t ANumero) {
  return Liste(FIndexAuthentifiantCAS, &TypeResponsable::NumeroAuthentifiantCAS, ANumero);
}
std::vector<uint32_t> TXiResponsable::ResponsablesDeAuthentifiantENT(uint32_t ANumero) {
  return Liste(FIndexAuthentifiantENT, &TypeResponsable::NumeroAuthentifiantENT, ANumero);
}
std::vector<uint32_t> TXiResponsable::ResponsablesDeCivilite(uint32_t ANumero) {
  return Liste(FIndexCivilite, &TypeResponsable::NumeroCivilite, ANumero);
}
std::vector<uint32_t> TXiResponsable::ResponsablesDeCoordonnees(uint32_t ANumero) {
  return Liste(FIndexCoordonnees, &TypeResponsable::NumeroCoordonnees, ANumero);
}
std::vector<uint32_t> TXiResponsable::ResponsablesDeProfession(uint32_t ANumero) {
  return Liste(FIndexProfession, &TypeResponsable::NumeroProfession, ANumero);
}
std::vector<uint32_t> TXiResponsable::ResponsablesDeSituation(uint32_t ANumero) {
  return Liste(FIndexSituation, &TypeResponsable::NumeroSituation, ANumero);
}

std::vector<uint32_t> TXiResponsable::ResponsablesDeNomPrenoms(const std::string& ANom,
                                                               const std::string& APrenoms,
                                                               bool ATolerant) {
  TypeResponsable cle;
  if (!ATolerant) {
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    return FIndexNom->NumerosPourCle(cle, 2);
  }
  cle.Nom = Ascii(ANom);
  cle.Prenoms = Ascii(APrenoms);
  std::vector<uint32_t> responsables;
  TIterateurIndex iterateur;
  // The ASCII forms serve to place the iterator; acceptance is decided below on the original
  // arguments, ignoring case and accents.
  iterateur.InitialiserSurCle(*FIndexNom, &cle, 2);
  while (iterateur.Suivant()) {
    const TypeResponsable& responsable = Donnees(iterateur.FNumero);
    // Nom leads the index, so a different name ends the run. Different first names merely skip the
    // row, because matching rows may still follow.
    if (ChainesEgalesSansCasseNiAccents(responsable.Nom, ANom) != 0) break;
    if (ChainesEgalesSansCasseNiAccents(responsable.Prenoms, APrenoms) == 0)
      responsables.push_back(iterateur.FNumero);
  }
  return responsables;
}

std::vector<uint32_t> TXiResponsable::ResponsablesHomonymes(std::string_view ANom,
                                                            std::string_view APrenoms) const {
  // The arguments are stripped once, the stored names row by row. The index holds names with their
  // spaces and hyphens, so it can't serve here: "LE GALL" and "Le-Gall" meet as "LEGALL" and
  // "LeGall", which are equal once case is ignored.
  const std::string nom = SansBlancsNiTirets(ANom);
  const std::string prenoms = SansBlancsNiTirets(APrenoms);
  std::vector<uint32_t> responsables;
  for (uint32_t numero : ListeNumeros()) {
    const TypeResponsable& responsable = Donnees(numero);
    if (ChainesEgalesSansCasseNiAccents(SansBlancsNiTirets(responsable.Nom), nom) == 0 &&
        ChainesEgalesSansCasseNiAccents(SansBlancsNiTirets(responsable.Prenoms), prenoms) == 0)
      responsables.push_back(numero);
  }
  return responsables;
}

uint32_t TXiResponsable::ResponsableDeNomPrenomsCiviliteAdresse(
    const std::string& ANom, const std::string& APrenoms, bool ATolerant, uint32_t ANumeroCivilite,
    const std::string& AAdresse1, uint32_t AExclu) {
  TypeResponsable cle;
  cle.NumeroCivilite = ANumeroCivilite;
  if (!ATolerant) {
    cle.Nom = ANom;
    cle.Prenoms = APrenoms;
    // Names and civility come from the index, and the address is then compared ignoring case but
    // without trimming. The first acceptable row wins.
    for (uint32_t numero : FIndexNom->NumerosPourCle(cle, 3))
      if (numero != AExclu && ComparerChainesSelon(Coordonnees(numero).Adresse1, AAdresse1,
                                                   kComparaisonIgnorerCasse) == 0)
        return numero;
    return 0;
  }
  cle.Nom = Ascii(ANom);
  cle.Prenoms = Ascii(APrenoms);
  const std::string adresse = Ascii(AAdresse1);
  TIterateurIndex iterateur;
  iterateur.InitialiserSurCle(*FIndexNom, &cle, 3);
  while (iterateur.Suivant()) {
    const TypeResponsable& responsable = Donnees(iterateur.FNumero);
    // A new family name means that the run is over, so the search stops here. The tests that
    // follow skip a row instead, since a match may come later under the same name.
    if (!Memes(responsable.Nom, ANom)) return 0;
    if (iterateur.FNumero == AExclu || !Memes(responsable.Prenoms, APrenoms) ||
        responsable.NumeroCivilite != ANumeroCivilite)
      continue;
    if (Memes(Ascii(Coordonnees(iterateur.FNumero).Adresse1), adresse)) return iterateur.FNumero;
  }
  return 0;
}

void TXiResponsable::CoordonneesDeResponsable(uint32_t ANumero,
                                              TypeCoordonnees& ACoordonnees) const {
  // Number 0 replaces the address number of a missing guardian, so the caller's structure is
  // overwritten in that case too instead of keeping earlier content.
  const uint32_t coordonnees = ArticleExiste(ANumero) ? Donnees(ANumero).NumeroCoordonnees : 0;
  ACoordonnees = FCoordonnees.ArticleOuDefaut(coordonnees);
}

uint32_t TXiResponsable::IdentDeResponsable(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Ident : 0;
}

bool TXiResponsable::EstDelegue(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).EstDelegue;
}

bool TXiResponsable::DestinataireInfosGenerales(uint32_t ANumero) const {
  TypeResponsable responsable;
  LireArticle(ANumero, responsable);
  return responsable.DestinataireInfosGenerales;
}

uint32_t TXiResponsable::NumeroVilleDeResponsable(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return 0;
  const uint32_t coordonnees = Donnees(ANumero).NumeroCoordonnees;
  // A guardian whose address row does not exist gets 0, as does a missing guardian.
  return FCoordonnees.ArticleExiste(coordonnees) ? FCoordonnees.Donnees(coordonnees).NumeroVille
                                                 : 0;
}

std::string TXiResponsable::NomVille(uint32_t ANumero) const {
  return FCoordonnees.Villes().LibelleDeVille(NumeroVilleDeResponsable(ANumero));
}

bool TXiResponsable::AUnPortable(uint32_t ANumero) const {
  // A number made of blanks counts as no mobile phone. The dialling code is not looked at.
  return !ChaineSansBlancs(Coordonnees(ANumero).TelephonePortable.Numero).empty();
}

std::vector<uint32_t> TXiResponsable::ResponsablesDeVille(uint32_t ANumeroVille) const {
  std::vector<uint32_t> responsables;
  // The town belongs to the address, not to the guardian, so no index of this table covers it.
  // Passing 0 returns the guardians without a town.
  for (uint32_t numero : ListeNumeros())
    if (NumeroVilleDeResponsable(numero) == ANumeroVille) responsables.push_back(numero);
  return responsables;
}

std::vector<uint32_t> TXiResponsable::ResponsablesDEmail(std::string_view AEmail) const {
  std::vector<uint32_t> responsables;
  // Each guardian's address is copied to read its email, so the cost grows with the table. An
  // empty AEmail matches the guardians whose email is empty.
  for (uint32_t numero : ListeNumeros())
    if (ComparerChainesSelon(Coordonnees(numero).Email, AEmail, kComparaisonIgnorerCasse) == 0)
      responsables.push_back(numero);
  return responsables;
}

bool TXiResponsable::AdresseDifferente(uint32_t ANumero1, uint32_t ANumero2) const {
  const TypeCoordonnees premiere = Coordonnees(ANumero1);
  const TypeCoordonnees seconde = Coordonnees(ANumero2);
  // The comparison is one-sided. With "1 rue Haute" first and an empty second line, this test lets
  // the pair through as not different; with the two swapped it returns true.
  if (!Memes(premiere.Adresse1, seconde.Adresse1) && !seconde.Adresse1.empty()) return true;
  if (!Memes(premiere.Adresse2, seconde.Adresse2) && !seconde.Adresse2.empty()) return true;
  if (!Memes(premiere.CodePostal, seconde.CodePostal) && !seconde.CodePostal.empty()) return true;
  return seconde.NumeroVille != 0 && seconde.NumeroVille != premiere.NumeroVille;
}

std::unique_ptr<TXiResponsable> TXiResponsable::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiResponsable>(
      TableDeBase<TXiAuthentifiant>(ABase), TableDeBase<TXiCivilite>(ABase),
      TableDeBase<TXiCoordonnees>(ABase), TableDeBase<TXiLiveEdu>(ABase),
      TableDeBase<TXiProfession>(ABase), TableDeBase<TXiSituation>(ABase));
}

}  // namespace calvane
