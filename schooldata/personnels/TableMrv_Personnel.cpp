/*
 * Stores the staff rows and resolves what they point to in the tables handed to the constructor.
 * Searches by reference or exact name go through indexes, while those by approximate name, town or
 * email walk through all the rows. Town and email are not in the staff row: they are read through
 * CoordonneesDePersonnel, which joins on NumeroCoordonnees. The right to receive parent
 * information combines a flag of the row with the genre of its function.
 */
#include "schooldata/personnels/TableMrv_Personnel.h"

#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/professeurs/NomsApproches.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiPersonnel::TXiPersonnel(TXiAuthentifiant& AAuthentifiants, TXiLiveEdu& ALiveEdu,
                           TXiFonctionPersonnel& AFonctions, TXiFichierExterne& AFichiers,
                           TXiCopieUtilisateur& ACopiesUtilisateur, TXiCoordonnees& ACoordonnees,
                           TXiCivilite& ACivilites, TXiAutorisationPersonnel& AAutorisations)
    : FAuthentifiants(AAuthentifiants),
      FLiveEdu(ALiveEdu),
      FFonctions(AFonctions),
      FFichiers(AFichiers),
      FCopiesUtilisateur(ACopiesUtilisateur),
      FCoordonnees(ACoordonnees),
      FCivilites(ACivilites),
      FAutorisations(AAutorisations) {
  // The order of the fields matters: PersonnelsDeNomPrenom fills the same two fields in its key
  // and searches on both.
  FIndexNomPrenom = CreerIndex(true, {"Nom", "Prenom"});
  FIndexFonction = CreerIndex(false, {"NumeroFonction", "Nom", "Prenom"});
  FIndexExtrait = CreerIndex(false, {"!EstExtrait", "Nom", "Prenom"});
  FIndexSanction = CreerIndex(false, {"!AutoriseSanction", "NumeroFonction", "Nom", "Prenom"});
  // The predicates keep rows out of these two indexes when the field holds its neutral value,
  // OCPe_Utilisateur or 0, which many rows can share.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiPersonnel::PredicatOrigine);
  FIndexPhoto = CreerIndexFiltre({"NumeroFichierExternePhoto"}, &TXiPersonnel::PredicatPhoto);
  // Each of the indexes from here on covers one reference field; PersonnelsParReference searches
  // six of them.
  FIndexNumeroAuthentifiant = CreerIndex(false, {"NumeroAuthentifiant"});
  FIndexNumeroAuthentifiantCAS = CreerIndex(false, {"NumeroAuthentifiantCAS"});
  FIndexNumeroAuthentifiantENT = CreerIndex(false, {"NumeroAuthentifiantENT"});
  FIndexNumeroAuthentifiantImportENT = CreerIndex(false, {"NumeroAuthentifiantImportENT"});
  FIndexNumeroAutorisation = CreerIndex(false, {"NumeroAutorisation"});
  FIndexNumeroCivilite = CreerIndex(false, {"NumeroCivilite"});
  FIndexNumeroCoordonnees = CreerIndex(false, {"NumeroCoordonnees"});
  FIndexNumeroCopieUtilisateur = CreerIndex(false, {"NumeroCopieUtilisateur"});
  FIndexNumeroLiveEdu = CreerIndex(false, {"NumeroLiveEdu"});
}

// Ties each number field to the table it points into. The four login fields share one table, so a
// single login table serves them all. The names must match the members of TypePersonnel.
void TXiPersonnel::DeclarerReferencements() {
  DeclarerReferencement("NumeroAuthentifiant", &FAuthentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantCAS", &FAuthentifiants, true);
  DeclarerReferencement("NumeroAuthentifiantENT", &FAuthentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantImportENT", &FAuthentifiants, true);
  DeclarerReferencement("NumeroAutorisation", &FAutorisations, true);
  DeclarerReferencement("NumeroCivilite", &FCivilites, true);
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
  DeclarerReferencement("NumeroCopieUtilisateur", &FCopiesUtilisateur, true);
  DeclarerReferencement("NumeroFichierExternePhoto", &FFichiers, true);
  DeclarerReferencement("NumeroFonction", &FFonctions, true);
  DeclarerReferencement("NumeroLiveEdu", &FLiveEdu, true);
}

void TXiPersonnel::InitialiserNouvelArticle(TypePersonnel& AArticle) const {
  // The base call comes first so that the defaults set below are the ones the record ends up with.
  TXiMrv<TypePersonnel>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroAutorisation = FAutorisations.ProfilParDefaut();
  AArticle.DestinataireInfosGenerales = true;
  AArticle.EtatLienUtilisateur = ELU_NonDetermine;
}

std::vector<uint32_t> TXiPersonnel::PersonnelsParReference(std::string_view AChamp,
                                                           uint32_t ANumero) {
  // Pairs a field name with the member to fill and the index to search, so that one loop serves
  // all the reference fields. A new searchable field needs one more entry in the array, with the
  // index that covers that same member.
  struct TChampPersonnel {
    std::string_view Nom;
    uint32_t TypePersonnel::*Membre;
    TIndex* Index;
  };
  const TChampPersonnel champs[] = {
      {"NumeroAuthentifiant", &TypePersonnel::NumeroAuthentifiant, FIndexNumeroAuthentifiant},
      {"NumeroAuthentifiantCAS", &TypePersonnel::NumeroAuthentifiantCAS,
       FIndexNumeroAuthentifiantCAS},
      {"NumeroAuthentifiantENT", &TypePersonnel::NumeroAuthentifiantENT,
       FIndexNumeroAuthentifiantENT},
      {"NumeroAutorisation", &TypePersonnel::NumeroAutorisation, FIndexNumeroAutorisation},
      {"NumeroCivilite", &TypePersonnel::NumeroCivilite, FIndexNumeroCivilite},
      {"NumeroCoordonnees", &TypePersonnel::NumeroCoordonnees, FIndexNumeroCoordonnees}};
  for (const TChampPersonnel& champ : champs)
    if (champ.Nom == AChamp) {
      // For "NumeroCivilite" and 3, the key gets NumeroCivilite = 3 and FIndexNumeroCivilite is
      // searched on its one field; the rest of the key keeps its defaults.
      TypePersonnel cle;
      cle.*champ.Membre = ANumero;
      return champ.Index->NumerosPourCle(cle, 1);
    }
  return {};
}

std::vector<uint32_t> TXiPersonnel::PersonnelsDeNomPrenom(std::string_view ANom,
                                                          std::string_view APrenom) {
  TypePersonnel cle;
  // Just the searched names go through ChaineSansBlancs here; the stored ones are compared as the
  // index holds them.
  cle.Nom = ChaineSansBlancs(ANom);
  cle.Prenom = ChaineSansBlancs(APrenom);
  std::vector<uint32_t> personnels;
  // Several staff members may be returned for one name, and a number from the index is kept only
  // if its row exists.
  for (uint32_t numero : FIndexNomPrenom->NumerosPourCle(cle, 2))
    if (ArticleExiste(numero)) personnels.push_back(numero);
  return personnels;
}

std::vector<uint32_t> TXiPersonnel::PersonnelsDeNomPrenomApproche(std::string_view ANom,
                                                                  std::string_view APrenom) const {
  // The searched names are normalised once, before the loop, while the stored names are passed to
  // NomsApproches as they are. Both the name and the first name have to be close for a row to be
  // kept.
  const std::string nom = NomSansBlancsNiTirets(ANom);
  const std::string prenom = NomSansBlancsNiTirets(APrenom);
  std::vector<uint32_t> personnels;
  for (uint32_t numero : ListeNumeros())
    if (NomsApproches(nom, Donnees(numero).Nom) && NomsApproches(prenom, Donnees(numero).Prenom))
      personnels.push_back(numero);
  return personnels;
}

std::vector<uint32_t> TXiPersonnel::PersonnelsDeVille(uint32_t ANumeroVille) const {
  std::vector<uint32_t> personnels;
  // The town belongs to the contact details, so no staff index can answer this and each row costs
  // a read of its contact record. A staff member without one is compared using the default
  // record's town.
  for (uint32_t numero : ListeNumeros())
    if (NumeroVille(numero) == ANumeroVille) personnels.push_back(numero);
  return personnels;
}

int32_t TXiPersonnel::NombrePersonnelsDeVille(uint32_t ANumeroVille) const {
  // Builds the complete list just to count it, so it costs as much as PersonnelsDeVille.
  return static_cast<int32_t>(PersonnelsDeVille(ANumeroVille).size());
}

std::vector<uint32_t> TXiPersonnel::PersonnelsDEmail(std::string_view AEmail) const {
  std::vector<uint32_t> personnels;
  // Compares without regard to case. An empty AEmail selects the staff members whose own address
  // is empty.
  for (uint32_t numero : ListeNumeros())
    if (ComparerChainesSelon(Email(numero), AEmail, kComparaisonIgnorerCasse) == 0)
      personnels.push_back(numero);
  return personnels;
}

TypeAutorisationPersonnel TXiPersonnel::AutorisationDePersonnel(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return {};
  TypeAutorisationPersonnel profil;
  // The profile is returned only after a successful read, so a caller gets either a full profile
  // or the default one and cannot tell which of the two lookups failed.
  if (!FAutorisations.LireArticleSiExistant(Donnees(ANumero).NumeroAutorisation, profil)) return {};
  return profil;
}

TypeCoordonnees TXiPersonnel::CoordonneesDePersonnel(uint32_t ANumero) const {
  TypePersonnel personnel;
  // LireArticle comes first and raises for a missing staff member; a missing contact record, by
  // contrast, gives the default one.
  LireArticle(ANumero, personnel);
  return FCoordonnees.ArticleOuDefaut(personnel.NumeroCoordonnees);
}

bool TXiPersonnel::EstDestinataireInfosParent(uint32_t ANumero) const {
  // The existence test must stay first, as it guards both reads of the row. A flagged staff member
  // whose function is of genre FP_Encadrement still gets false.
  return ArticleExiste(ANumero) && Donnees(ANumero).DestinataireInfosParent &&
         FFonctions.PeutRecevoirInfosParent(Donnees(ANumero).NumeroFonction);
}

bool TXiPersonnel::AFonctionPouvantRecevoirInfosParent(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return false;
  const uint32_t fonction = Donnees(ANumero).NumeroFonction;
  // Ignores the staff member's own flag: this tells whether the function would allow the messages,
  // not whether they are wanted.
  return FFonctions.ArticleExiste(fonction) && FFonctions.PeutRecevoirInfosParent(fonction);
}

uint32_t TXiPersonnel::NumeroFonction(uint32_t ANumero) const {
  // A result of 0 means either no such staff member or one without a function.
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroFonction : 0;
}

uint32_t TXiPersonnel::NumeroFichierExternePhoto(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroFichierExternePhoto : 0;
}

std::unique_ptr<TXiPersonnel> TXiPersonnel::CreerDansBase(TBaseXi& ABase) {
  // The new table keeps references to these tables, so they must outlive it. The arguments follow
  // the order of the constructor's parameters.
  return CreerPossede<TXiPersonnel>(
      TableDeBase<TXiAuthentifiant>(ABase), TableDeBase<TXiLiveEdu>(ABase),
      TableDeBase<TXiFonctionPersonnel>(ABase), TableDeBase<TXiFichierExterne>(ABase),
      TableDeBase<TXiCopieUtilisateur>(ABase), TableDeBase<TXiCoordonnees>(ABase),
      TableDeBase<TXiCivilite>(ABase), TableDeBase<TXiAutorisationPersonnel>(ABase));
}

}  // namespace calvane
