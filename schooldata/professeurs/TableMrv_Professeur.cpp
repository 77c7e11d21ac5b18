#include "schooldata/professeurs/TableMrv_Professeur.h"

#include <algorithm>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/professeurs/NomsApproches.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiProfesseur::TXiProfesseur(std::function<TypeDuree()> AQuotiteParDefaut,
                             TLiensTablesExterieures ALiens, TTablesProfesseur ATables)
    : FQuotiteParDefaut(std::move(AQuotiteParDefaut)), FLiens(std::move(ALiens)), FTables(ATables) {
  FIndexNomPrenom = CreerIndex(true, {"Nom", "Prenom"});
  FIndexExtrait = CreerIndex(false, {"!EstExtrait", "Nom", "Prenom"});
  FIndexNom = CreerIndex(false, {"Nom"});
  FIndexNUMEN = CreerIndex(false, {"NUMEN"});
  FIndexNumeroInsee = CreerIndex(false, {"NumeroInsee"});
  FIndexPhoto = CreerIndexFiltre({"NumeroFichierExternePhoto"}, &TXiProfesseur::PredicatPhoto);
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiProfesseur::PredicatOrigine);
  FIndexNumeroAuthentifiant = CreerIndex(false, {"NumeroAuthentifiant"});
  FIndexNumeroAuthentifiantCAS = CreerIndex(false, {"NumeroAuthentifiantCAS"});
  FIndexNumeroAuthentifiantENT = CreerIndex(false, {"NumeroAuthentifiantENT"});
  FIndexNumeroAuthentifiantIManuel = CreerIndex(false, {"NumeroAuthentifiantIManuel"});
  FIndexNumeroAuthentifiantImportENT = CreerIndex(false, {"NumeroAuthentifiantImportENT"});
  FIndexNumeroAuthentifiantDalvarin = CreerIndex(false, {"NumeroAuthentifiantDalvarin"});
  FIndexNumeroAutorisation = CreerIndex(false, {"NumeroAutorisation"});
  FIndexNumeroCivilite = CreerIndex(false, {"NumeroCivilite"});
  FIndexNumeroContraintes = CreerIndex(false, {"NumeroContraintes"});
  FIndexNumeroCoordonnees = CreerIndex(false, {"NumeroCoordonnees"});
  FIndexNumeroDisciplineRecrut = CreerIndex(false, {"NumeroDisciplineRecrut"});
  FIndexNumeroFonctionProf = CreerIndex(false, {"NumeroFonctionProf"});
  FIndexNumeroGrade = CreerIndex(false, {"NumeroGrade"});
  FIndexNumeroInspecteur = CreerIndex(false, {"NumeroInspecteur"});
  FIndexNumeroLiveEdu = CreerIndex(false, {"NumeroLiveEdu"});
  FIndexNumeroMatierePref = CreerIndex(false, {"NumeroMatierePref"});
  FIndexNumeroModaliteAffectation = CreerIndex(false, {"NumeroModaliteAffectation"});
  FIndexNumeroModaliteService = CreerIndex(false, {"NumeroModaliteService"});
  FIndexNumeroNatureSupport = CreerIndex(false, {"NumeroNatureSupport"});
  FIndexNumeroSallePreferentielle = CreerIndex(false, {"NumeroSallePreferentielle"});
  FIndexNumeroStatut = CreerIndex(false, {"NumeroStatut"});
  FIndexNumeroVilleNaissance = CreerIndex(false, {"NumeroVilleNaissance"});
}

void TXiProfesseur::DeclarerReferencements() {
  DeclarerReferencement("NumeroAuthentifiant", &FTables.Authentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantCAS", &FTables.Authentifiants, true);
  DeclarerReferencement("NumeroAuthentifiantENT", &FTables.Authentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantIManuel", &FTables.Authentifiants, true);
  DeclarerReferencement("NumeroAuthentifiantImportENT", &FTables.Authentifiants, true);
  DeclarerReferencement("NumeroAuthentifiantDalvarin", &FTables.Authentifiants, false);
  DeclarerReferencementSiPresent(*this, "NumeroAutorisation", FLiens.AutorisationsProfesseur,
                                 false);
  DeclarerReferencement("NumeroCivilite", &FTables.Civilites, true);
  DeclarerReferencement("NumeroContraintes", &FTables.Contraintes, false);
  DeclarerReferencement("NumeroCoordonnees", &FTables.Coordonnees, true);
  DeclarerReferencementSiPresent(*this, "NumeroDisciplineRecrut", FLiens.Disciplines, true);
  DeclarerReferencement("NumeroFichierExternePhoto", &FTables.FichiersExternes, true);
  DeclarerReferencement("NumeroFonctionProf", &FTables.Fonctions, true);
  DeclarerReferencement("NumeroGrade", &FTables.Grades, true);
  DeclarerReferencement("NumeroInspecteur", &FTables.Inspecteurs, true);
  DeclarerReferencement("NumeroLiveEdu", &FTables.LiveEdu, true);
  DeclarerReferencementSiPresent(*this, "NumeroMatierePref", FLiens.Matieres, false);
  DeclarerReferencementSiPresent(*this, "NumeroModaliteAffectation", FLiens.ModalitesAffectation,
                                 true);
  DeclarerReferencementSiPresent(*this, "NumeroModaliteService", FLiens.ModalitesService, true);
  DeclarerReferencementSiPresent(*this, "NumeroNatureSupport", FLiens.NaturesSupport, true);
  DeclarerReferencementSiPresent(*this, "NumeroSallePreferentielle", FLiens.Salles, true);
  DeclarerReferencement("NumeroStatut", &FTables.Statuts, false);
  DeclarerReferencement("NumeroVilleNaissance", &FTables.Villes, true);
}

void TXiProfesseur::InitialiserNouvelArticle(TypeProfesseur& AArticle) const {
  TXiMrv<TypeProfesseur>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCPr_Utilisateur;
  AArticle.NombreDOccurences = 1;
  AArticle.QuotiteService = FQuotiteParDefaut ? FQuotiteParDefaut() : TypeDuree();
  AArticle.MaxHeuresServices = TypeDuree::Heures(1);
  AArticle.NumeroStatut = FTables.Statuts.StatutDefinitif();
  AArticle.NumeroMatierePref = FLiens.LireMatiereVide();
  AArticle.NumeroAutorisation = FLiens.LireProfilProfesseur1();
  AArticle.Support = Principal;
  AArticle.DestinataireInfosGenerales = true;
}

void TXiProfesseur::Vider() {
  TXiMrv<TypeProfesseur>::Vider();
  ProfesseurVide = 0;
  ProfesseurNonDesigne = 0;
}

void TXiProfesseur::Assigner(const TXiProfesseur& AAutre) {
  ProfesseurVide = AAutre.ProfesseurVide;
  ProfesseurNonDesigne = AAutre.ProfesseurNonDesigne;
}

uint32_t TXiProfesseur::ProfesseurDeNomPrenom(const std::string& ANom, const std::string& APrenom) {
  TypeProfesseur cle;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  return FIndexNomPrenom->ChercherNumero(cle);
}

uint32_t TXiProfesseur::ProfesseurDOrigine(TypeOrigineCreationProfesseur AOrigine) {
  TypeProfesseur cle;
  cle.OrigineCreation = AOrigine;
  if (PredicatOrigine(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

std::vector<uint32_t> TXiProfesseur::ProfesseursParReference(std::string_view AChamp,
                                                             uint32_t ANumero) {
  struct TChamp {
    std::string_view Nom;
    uint32_t TypeProfesseur::*Membre;
    TIndex* Index;
  };
  const TChamp champs[] = {
      {"NumeroAuthentifiant", &TypeProfesseur::NumeroAuthentifiant, FIndexNumeroAuthentifiant},
      {"NumeroAuthentifiantCAS", &TypeProfesseur::NumeroAuthentifiantCAS,
       FIndexNumeroAuthentifiantCAS},
      {"NumeroAuthentifiantENT", &TypeProfesseur::NumeroAuthentifiantENT,
       FIndexNumeroAuthentifiantENT},
      {"NumeroAuthentifiantIManuel", &TypeProfesseur::NumeroAuthentifiantIManuel,
       FIndexNumeroAuthentifiantIManuel},
      {"NumeroAuthentifiantDalvarin", &TypeProfesseur::NumeroAuthentifiantDalvarin,
       FIndexNumeroAuthentifiantDalvarin},
      {"NumeroAutorisation", &TypeProfesseur::NumeroAutorisation, FIndexNumeroAutorisation},
      {"NumeroCivilite", &TypeProfesseur::NumeroCivilite, FIndexNumeroCivilite},
      {"NumeroCoordonnees", &TypeProfesseur::NumeroCoordonnees, FIndexNumeroCoordonnees},
      {"NumeroDisciplineRecrut", &TypeProfesseur::NumeroDisciplineRecrut,
       FIndexNumeroDisciplineRecrut},
      {"NumeroFonctionProf", &TypeProfesseur::NumeroFonctionProf, FIndexNumeroFonctionProf},
      {"NumeroGrade", &TypeProfesseur::NumeroGrade, FIndexNumeroGrade},
      {"NumeroInspecteur", &TypeProfesseur::NumeroInspecteur, FIndexNumeroInspecteur},
      {"NumeroMatierePref", &TypeProfesseur::NumeroMatierePref, FIndexNumeroMatierePref},
      {"NumeroModaliteAffectation", &TypeProfesseur::NumeroModaliteAffectation,
       FIndexNumeroModaliteAffectation},
      {"NumeroModaliteService", &TypeProfesseur::NumeroModaliteService,
       FIndexNumeroModaliteService},
      {"NumeroNatureSupport", &TypeProfesseur::NumeroNatureSupport, FIndexNumeroNatureSupport},
      {"NumeroSallePreferentielle", &TypeProfesseur::NumeroSallePreferentielle,
       FIndexNumeroSallePreferentielle},
      {"NumeroStatut", &TypeProfesseur::NumeroStatut, FIndexNumeroStatut},
      {"NumeroVilleNaissance", &TypeProfesseur::NumeroVilleNaissance, FIndexNumeroVilleNaissance}};
  for (const TChamp& champ : champs)
    if (champ.Nom == AChamp) {
      TypeProfesseur cle;
      cle.*champ.Membre = ANumero;
      return champ.Index->NumerosPourCle(cle);
    }
  return {};
}

std::vector<uint32_t> TXiProfesseur::ProfesseursDeNumeroInsee(const std::string& ANumeroInsee) {
  TypeProfesseur cle;
  cle.NumeroInsee = ANumeroInsee;
  return FIndexNumeroInsee->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiProfesseur::ProfesseursDeNomPrenom(std::string_view ANom,
                                                            std::string_view APrenom) {
  TypeProfesseur cle;
  cle.Nom = ChaineSansBlancs(ANom);
  cle.Prenom = ChaineSansBlancs(APrenom);
  std::vector<uint32_t> professeurs;
  for (uint32_t numero : FIndexNomPrenom->NumerosPourCle(cle, 2))
    if (ArticleExiste(numero)) professeurs.push_back(numero);
  return professeurs;
}

std::vector<uint32_t> TXiProfesseur::ProfesseursDeNomPrenomApproche(
    std::string_view ANom, std::string_view APrenom) const {
  const std::string nom = NomSansBlancsNiTirets(ANom);
  const std::string prenom = NomSansBlancsNiTirets(APrenom);
  std::vector<uint32_t> professeurs;
  for (uint32_t numero : ListeNumeros())
    if (NomsApproches(nom, Donnees(numero).Nom) && NomsApproches(prenom, Donnees(numero).Prenom))
      professeurs.push_back(numero);
  return professeurs;
}

std::vector<uint32_t> TXiProfesseur::ProfesseursDeVille(uint32_t ANumeroVille) const {
  std::vector<uint32_t> professeurs;
  for (uint32_t numero : ListeNumeros())
    if (NumeroVille(numero) == ANumeroVille) professeurs.push_back(numero);
  return professeurs;
}

int32_t TXiProfesseur::NombreProfesseursDeVille(uint32_t ANumeroVille) const {
  return static_cast<int32_t>(ProfesseursDeVille(ANumeroVille).size());
}

std::vector<uint32_t> TXiProfesseur::ProfesseursDePays(uint32_t ANumeroPays) const {
  std::vector<uint32_t> professeurs;
  for (uint32_t numero : ListeNumeros())
    if (NumeroPays(numero) == ANumeroPays) professeurs.push_back(numero);
  return professeurs;
}

std::vector<uint32_t> TXiProfesseur::ProfesseursDEmail(std::string_view AEmail) const {
  std::vector<uint32_t> professeurs;
  for (uint32_t numero : ListeNumeros())
    if (ComparerChainesSelon(Email(numero), AEmail, kComparaisonIgnorerCasse) == 0)
      professeurs.push_back(numero);
  return professeurs;
}

std::vector<uint32_t> TXiProfesseur::ProfesseursReels() {
  std::vector<uint32_t> professeurs;
  for (uint32_t numero : FIndexNomPrenom->ListeNumeros())
    if (EstProfesseurReel(numero)) professeurs.push_back(numero);
  return professeurs;
}

int32_t TXiProfesseur::NombreProfesseursReels() const {
  return static_cast<int32_t>(NombreArticles()) - (ProfesseurVide != 0 ? 1 : 0) -
         (ProfesseurNonDesigne != 0 ? 1 : 0);
}

bool TXiProfesseur::EstProfesseurMultiple(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).NombreDOccurences > 1;
}

TypeCoordonnees TXiProfesseur::CoordonneesDeProfesseur(uint32_t ANumero) const {
  const uint32_t coordonnees = ArticleExiste(ANumero) ? Donnees(ANumero).NumeroCoordonnees : 0;
  return FTables.Coordonnees.ArticleOuDefaut(coordonnees);
}

uint32_t TXiProfesseur::NumeroVille(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return 0;
  const uint32_t coordonnees = Donnees(ANumero).NumeroCoordonnees;
  return FTables.Coordonnees.ArticleExiste(coordonnees)
             ? FTables.Coordonnees.Donnees(coordonnees).NumeroVille
             : 0;
}

bool TXiProfesseur::RemplacantPotentiel(uint32_t ANumero) const {
  return Lu(ANumero).RemplacantPotentiel;
}
uint32_t TXiProfesseur::NumeroMatierePref(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroMatierePref : 0;
}
bool TXiProfesseur::ConsultationCDTAutorisee(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).ConsultationCDTAutorisee;
}
bool TXiProfesseur::DestinataireInfosGenerales(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).DestinataireInfosGenerales;
}
bool TXiProfesseur::DestinataireInfosParent(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).DestinataireInfosParent;
}
uint32_t TXiProfesseur::NumeroFichierExternePhoto(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroFichierExternePhoto : 0;
}

std::string TXiProfesseur::ParametresInternetAbreges(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return {};
  const std::string& parametres = Donnees(ANumero).ParametresInternet;
  size_t fin = 0;
  for (int caracteres = 0; fin < parametres.size() && caracteres < 19; ++caracteres) {
    ++fin;
    while (fin < parametres.size() && (static_cast<unsigned char>(parametres[fin]) & 0xC0) == 0x80)
      ++fin;
  }
  return parametres.substr(0, fin);
}

bool TXiProfesseur::PossedeIDNathan(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && !Donnees(ANumero).IDNathan.empty();
}

TypeAutorisationProfesseur TXiProfesseur::AutorisationDeProfesseur(uint32_t ANumero) const {
  const auto* profils =
      dynamic_cast<const TXiAutorisationProfesseur*>(FLiens.AutorisationsProfesseur);
  TypeAutorisationProfesseur profil;
  if (ANumero == 0 || !profils || !ArticleExiste(ANumero) ||
      !profils->LireArticleSiExistant(Donnees(ANumero).NumeroAutorisation, profil))
    return {};
  return profil;
}

void EnregistrerChainesProfesseur() {
  static constexpr TChaineRessource kChaines[] = {RS_NomProfNonDesigne};
  DeclarerChainesRessources(kChaines);
}

std::unique_ptr<TXiProfesseur> TXiProfesseur::CreerDansBase(TBaseXi& ABase) {
  std::function<TypeDuree()> quotite;
  if (const auto* ressources = ParametresDeBaseSiPresent<TParametresRessources>(ABase))
    quotite = [ressources] { return TypeDuree(ressources->GetValeurQuotiteProfesseurParDefaut()); };
  return CreerPossede<TXiProfesseur>(
      std::move(quotite), LiensTablesExterieures(ABase),
      TTablesProfesseur{TableDeBase<TXiAuthentifiant>(ABase), TableDeBase<TXiCivilite>(ABase),
                        TableDeBase<TXiContraintesProfesseur>(ABase),
                        TableDeBase<TXiCoordonnees>(ABase), TableDeBase<TXiFichierExterne>(ABase),
                        TableDeBase<TXiFonctionProf>(ABase), TableDeBase<TXiGrade>(ABase),
                        TableDeBase<TXiInspecteurPedagogique>(ABase),
                        TableDeBase<TXiLiveEdu>(ABase), TableDeBase<TXiStatut>(ABase),
                        TableDeBase<TXiVille>(ABase)});
}

}  // namespace calvane
