#include "storage/tables/courriers/GestionnaireArticlesInitiauxLettreType.h"

#include <filesystem>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "storage/tables/courriers/ChainesLettreType.h"

namespace calvane {

namespace {

constexpr uint32_t kOptionLettreAdministrateur = 1u << 0;
constexpr uint32_t kOptionLettreClient = 1u << 1;
constexpr uint32_t kOptionLettreEleves = 1u << 2;
constexpr uint32_t kOptionLettreHTTP = 1u << 3;
constexpr uint32_t kOptionLettreStages = 1u << 4;
constexpr uint32_t kOptionLettreVS = 1u << 5;

// Rows 1 to 9 serve both products, the others this product only.
constexpr size_t kNombreLettresTypesZAV = 9;

std::string MinusculesAsciiModele(std::string_view ANom) {
  std::string nom(ANom);
  for (char& c : nom)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return nom;
}

// The file of that name in the folder, whatever its case; empty when none.
std::string FichierModeleSansCasse(const std::string& ARepertoire, std::string_view ANom) {
  if (ARepertoire.empty() || !TXiFichierExterne::CheminRelatifAccepte(ANom)) return {};
  std::error_code erreur;
  const std::string exact = TXiFichierExterne::JoindreChemin(ARepertoire, ANom);
  if (std::filesystem::is_regular_file(exact, erreur)) return exact;
  const std::string cherche = MinusculesAsciiModele(ANom);
  for (const auto& entree : std::filesystem::directory_iterator(ARepertoire, erreur))
    if (entree.is_regular_file(erreur) &&
        MinusculesAsciiModele(entree.path().filename().string()) == cherche)
      return entree.path().string();
  return {};
}

bool LireModele(const std::string& AChemin, TMemoryStream& AFlux) {
  try {
    TFileStream fichier(AChemin, TypeOuvertureFichier::Lecture,
                        TypePartageFichier::RefuserEcriture);
    AFlux.Clear();
    AFlux.CopyFrom(fichier, 0);
    AFlux.SetPosition(0);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

TGestionnaireArticlesInitiauxLettreType::TGestionnaireArticlesInitiauxLettreType(
    TBaseXi& ABase, TXiLettreType& ALettres, TypeProduitQuelmSorbalint AProduitApplication)
    : FBase(ABase),
      FLettres(ALettres),
      FProduitApplication(AProduitApplication),
      FServicesFichiers(ALettres.Fichiers()),
      FServicesLettres(ALettres, FServicesFichiers, &ABase) {}

const std::vector<TypeLettreTypeInitiale>&
TGestionnaireArticlesInitiauxLettreType::LettresTypesInitiales() {
  using namespace chaines_lettre_type;
  static const std::vector<TypeLettreTypeInitiale> lettres = [] {
    const auto ligne = [](const TChaineRessource& ALibelle, const char* AFichier,
                          TypeOrigineCreationLettreType AOrigine, TypeCategorieMessage ACategorie,
                          TypeProduitQuelmSorbalint AProduit, uint32_t AOptions,
                          TypeGenreIndividu ACible, TypeGenreIndividu ADestinataire) {
      return TypeLettreTypeInitiale{ChaineRessource(ALibelle),
                                    AFichier,
                                    AOptions,
                                    {AProduit},
                                    AOrigine,
                                    ACategorie,
                                    ACible,
                                    ADestinataire};
    };
    constexpr uint32_t ev = kOptionLettreEleves | kOptionLettreVS;
    return std::vector<TypeLettreTypeInitiale>{
        ligne(kSMotDePasse, "PROF_MDP.COU", OCLT_Pre_ProfMotDePasseZAV, CM_MotDePasse, PQS_ZAV,
              kOptionLettreClient, GI_Professeur, GI_Professeur),
        ligne(kSDemandeRemplacement, "PROF_DEMANDEREMP.COU", OCLT_Pre_ProfDemandeDeRemplacement,
              CM_DemandePourRemplacement, PQS_ZAV, kOptionLettreVS, GI_Professeur, GI_Professeur),
        ligne(kSRemplacement, "PROF_REMP.COU", OCLT_Pre_ProfRemplacement, CM_Remplacement, PQS_ZAV,
              kOptionLettreVS, GI_Professeur, GI_Professeur),
        ligne(kSRecapAbsences, "PROF_RECAPABS.COU", OCLT_Pre_ProfAbsencesProf, CM_Absence, PQS_ZAV,
              kOptionLettreVS, GI_Professeur, GI_Professeur),
        ligne(kSConvocationsConseils, "PROF_CONS.COU", OCLT_Pre_ProfConvocationsConseils,
              CM_Conseil, PQS_ZAV, kOptionLettreVS, GI_Professeur, GI_Professeur),
        ligne(kSConvocationsConseils, "RESP_CONSEIL.COU", OCLT_Pre_RespConvocationsConseils,
              CM_Conseil, PQS_ZAV, ev, GI_Responsable, GI_Responsable),
        ligne(kSConvocationsConseils, "ELEVE_CONS.COU", OCLT_Pre_EleveConvocationConseils,
              CM_Conseil, PQS_ZAV, ev, GI_Eleve, GI_Eleve),
        ligne(kSConvocationsConseils, "PERS_CONSEIL.COU", OCLT_Pre_PersonnelConvocationConseils,
              CM_Conseil, PQS_ZAV, kOptionLettreVS, GI_Personnel, GI_Personnel),
        ligne(kSCertificatScolarite, "ELEVE_CERTIF.COU", OCLT_Pre_EleveCertifScoDouble, CM_Divers,
              PQS_ZAV, ev, GI_Eleve, GI_Eleve),
        ligne(kSAbsenceEnvoi, "ABS_ENV.COU", OCLT_Pre_RespAbsenceEleve1erEnvoi, CM_Absence,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSAbsenceRappel1, "ABS_RAP1.COU", OCLT_Pre_RespAbsenceEleve1erRappel, CM_Absence,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSAbsenceRappel2, "ABS_RAP2.COU", OCLT_Pre_RespAbsenceEleve2emeRappel, CM_Absence,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSRetardEnvoi, "RET_ENV.COU", OCLT_Pre_RespRetardEleve1erEnvoi, CM_Retard,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSDevoirSup, "DEV_SUP.COU", OCLT_Pre_RespPunitionDevoirSup, CM_Devoir, PQS_CALVANE,
              ev, GI_Eleve, GI_Responsable),
        ligne(kSExclusionCours, "EXC_COUR.COU", OCLT_Pre_RespPunitionExclusionCours, CM_Exclusion,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSRetenue, "RETENUE.COU", OCLT_Pre_RespPunitionRetenue, CM_Retenue, PQS_CALVANE, ev,
              GI_Eleve, GI_Responsable),
        ligne(kSTIG, "TIG.COU", OCLT_Pre_RespPunitionTIG, CM_TIG, PQS_CALVANE, ev, GI_Eleve,
              GI_Responsable),
        ligne(kSAvertissement, "AVERTIS.COU", OCLT_Pre_RespSanctionAvertissement, CM_Sanction,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSBlame, "BLAME.COU", OCLT_Pre_RespSanctionBlame, CM_Sanction, PQS_CALVANE, ev,
              GI_Eleve, GI_Responsable),
        ligne(kSExclusionDefinitive, "EXC_DEF.COU", OCLT_Pre_RespSanctionExclusionDefinitive,
              CM_Sanction, PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSExclusionTemporaire, "EXC_TEMP.COU", OCLT_Pre_RespSanctionExclusionTemporaire,
              CM_Sanction, PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSExclusionInternat, "EXC_INT.COU", OCLT_Pre_RespSanctionExclusionInternat,
              CM_Sanction, PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSExclusionDP, "EXC_DP.COU", OCLT_Pre_RespSanctionExclusionDP, CM_Sanction,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSCertifScolarite1, "CERTIF_1.COU", OCLT_Pre_RespCertifScoSimple, CM_Divers,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSCertifScolarite2, "CERTIF_2.COU", OCLT_Pre_RespCertifScoDouble, CM_Divers,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSDecharge, "DECHARGE.COU", OCLT_Pre_RespDecharge, CM_Divers, PQS_CALVANE, 0,
              GI_Eleve, GI_Responsable),
        ligne(kSASSR, "ASSR.COU", OCLT_Pre_RespASSR, CM_Divers, PQS_CALVANE, 0, GI_Eleve,
              GI_Responsable),
        ligne(kSEspaceParents, "INTERNET.COU", OCLT_Pre_RespSiteInternet, CM_ResponsableSansEleve,
              PQS_CALVANE, kOptionLettreEleves | kOptionLettreHTTP, GI_Responsable, GI_Responsable),
        ligne(kSVisiteMedicale, "VISITMED.COU", OCLT_Pre_RespVisiteMedicale, CM_Infirmerie,
              PQS_CALVANE, 0, GI_Eleve, GI_Responsable),
        ligne(kSEspaceProfesseurs, "MDP_PROF.COU", OCLT_Pre_ProfMotDePasse, CM_MotDePasse,
              PQS_CALVANE, kOptionLettreClient, GI_Professeur, GI_Professeur),
        ligne(kSOrdreDeMission, "OrdreDeMission.COU", OCLT_Pre_ProfStage, CM_Stage, PQS_CALVANE,
              kOptionLettreEleves | kOptionLettreStages, GI_Eleve, GI_Professeur),
        ligne(kSAbsencesStagiaire, "ABS_MDS.COU", OCLT_Pre_MDSAbsencesStagiaire, CM_Absence,
              PQS_CALVANE, kOptionLettreEleves | kOptionLettreStages | kOptionLettreVS, GI_Eleve,
              GI_MaitreDeStage),
        ligne(kSConventionCLG, "CONV_CLG.COU", OCLT_Pre_MDSConventionStageCLG, CM_Stage,
              PQS_CALVANE, kOptionLettreEleves | kOptionLettreStages, GI_Eleve, GI_MaitreDeStage),
        ligne(kSConventionLP, "CONV_LYC.COU", OCLT_Pre_MDSConventionStageLP, CM_Stage, PQS_CALVANE,
              kOptionLettreEleves | kOptionLettreStages, GI_Eleve, GI_MaitreDeStage),
        ligne(kSEspaceEntreprise, "MDP_MDS.COU", OCLT_Pre_MDSEspaceEntreprise, CM_MotDePasse,
              PQS_CALVANE,
              kOptionLettreClient | kOptionLettreEleves | kOptionLettreHTTP | kOptionLettreStages,
              GI_MaitreDeStage, GI_MaitreDeStage),
        ligne(kSEspaceAcademie, "ACADEMIE.COU", OCLT_Pre_IPREspaceAcademie, CM_Divers, PQS_CALVANE,
              kOptionLettreAdministrateur | kOptionLettreHTTP | kOptionLettreVS, GI_IPR, GI_IPR),
        ligne(kSModeVieScolaire, "MDP_VSUSERS.COU", OCLT_Pre_ModeVS, CM_MotDePasse, PQS_CALVANE,
              kOptionLettreClient, GI_Personnel, GI_Personnel),
        ligne(kSTaxeApprentissage, "PRSENT_Taxe d'apprentissage.COU",
              OCLT_Pre_PrsENT_TaxeApprentissage, CM_Divers, PQS_CALVANE, kOptionLettreStages,
              GI_PersonnelEntreprise, GI_PersonnelEntreprise),
        ligne(kSMesureResponsabilisation, "RESP_Mesure de responsabilisation.COU",
              OCLT_Pre_RespSanctionMesureResponsabilisation, CM_Sanction, PQS_CALVANE, ev, GI_Eleve,
              GI_Responsable),
        ligne(kSExclusionClasse, "RESP_Exclusion de classe.COU",
              OCLT_Pre_RespSanctionExclusionClasse, CM_Sanction, PQS_CALVANE, ev, GI_Eleve,
              GI_Responsable),
        ligne(kSAlerteParents, "RESP_Alerte aux parents.COU", OCLT_Pre_RespAlerteParent, CM_Alerte,
              PQS_CALVANE, ev, GI_Eleve, GI_Responsable),
        ligne(kSInfoSignalement, "RESP_Info signalement académie.COU",
              OCLT_Pre_RespInfoSignalementAcad, CM_Alerte, PQS_CALVANE, ev, GI_Eleve,
              GI_Responsable),
        ligne(kSDossierIndividuel, "ACAD_Dossier individuel.COU", OCLT_Pre_AcadDossierIndividuel,
              CM_Alerte, PQS_CALVANE, ev, GI_Eleve, GI_Academie),
        ligne(kSSignalementAcademique, "ACAD_Signalement Académique.COU",
              OCLT_Pre_AcadSignalementAcademie, CM_Alerte, PQS_CALVANE, ev, GI_Eleve, GI_Academie),
    };
  }();
  return lettres;
}

void TGestionnaireArticlesInitiauxLettreType::CreerArticlesSysteme(bool ACreationInterdite) {
  size_t nombre = 0;
  if (FProduitApplication == PQS_ZAV) nombre = kNombreLettresTypesZAV;
  if (FProduitApplication == PQS_CALVANE) nombre = LettresTypesInitiales().size();
  for (size_t i = 0; i < nombre; ++i) {
    try {
      if (const uint32_t numero =
              CreerLettreTypeInitiale(ACreationInterdite, LettresTypesInitiales()[i]))
        FLettres.ProtegerLettreType(numero);
    } catch (const std::exception&) {
      // One template that fails does not keep the others from being made.
    }
  }
}

TypeCreationLettreType TGestionnaireArticlesInitiauxLettreType::Creation(
    const TypeLettreTypeInitiale& ALettre) const {
  TypeCreationLettreType creation;
  creation.NomFichier = ALettre.NomFichier;
  creation.Origine = ALettre.Origine;
  creation.Libelle = ALettre.Libelle;
  creation.Categorie = ALettre.Categorie;
  creation.DateCreation = TUtilitaireDateTime::Maintenant();
  creation.GenreDestinataire = ALettre.Destinataire;
  creation.GenreCible = ALettre.Cible;
  creation.ProposeeParDefaut = true;
  creation.Produits = ALettre.Produits;
  creation.OptionsVisibilite = ALettre.Options;
  return creation;
}

uint32_t TGestionnaireArticlesInitiauxLettreType::ParOrigine(int32_t AOrigine) const {
  for (uint32_t numero : FLettres)
    if (FLettres.Donnees(numero)._OrigineCreation == AOrigine) return numero;
  return 0;
}

uint32_t TGestionnaireArticlesInitiauxLettreType::ParLibelle(
    std::string_view ALibelle, const TypeLettreTypeInitiale& ALettre) const {
  TypeLettreTypeCP cle{};
  cle.Libelle = ALibelle;
  cle._GenreDestinataire = ALettre.Destinataire;
  cle.ProduitsUtilisateurs = ALettre.Produits;
  return FLettres.IndexLibelleGenreProduits()->ChercherNumero(cle);
}

uint32_t TGestionnaireArticlesInitiauxLettreType::ParFichier(uint32_t ANumeroFichier) const {
  if (ANumeroFichier == 0) return 0;
  for (uint32_t numero : FLettres)
    if (FLettres.Donnees(numero).NumeroFichierExterne == ANumeroFichier) return numero;
  return 0;
}

uint32_t TGestionnaireArticlesInitiauxLettreType::CreerLettreTypeInitiale(
    bool ACreationInterdite, const TypeLettreTypeInitiale& ALettre) {
  TXiFichierExterne& fichiers = FLettres.Fichiers();
  uint32_t trouvee = ParOrigine(ALettre.Origine);
  if (trouvee != 0) {
    if (!ACreationInterdite && FLettres.Donnees(trouvee)._GenreDestinataire !=
                                   TXiLettreType::GenreDestinataireDOrigine(ALettre.Origine))
      return Remplacer(trouvee, ALettre);
  } else {
    trouvee = ParLibelle(ALettre.Libelle, ALettre);
    if (trouvee != 0 && !ACreationInterdite)
      FServicesLettres.ModifierOrigineCreation(trouvee, ALettre.Origine);
    if (trouvee == 0)
      trouvee = ParFichier(fichiers.ChercherParNom(kGenreFichierModeleLettre, ALettre.NomFichier));
  }

  if (trouvee != 0 && !ACreationInterdite && FLettres.Donnees(trouvee).Libelle != ALettre.Libelle &&
      !FServicesLettres.ModifierLibelle(trouvee, ALettre.Libelle)) {
    // Another template holds the label: it steps aside; this one is renamed next time.
    uint32_t tenante = ParLibelle(ALettre.Libelle, ALettre);
    for (int rang = 1; tenante != 0; ++rang) {
      const std::string libelle = ALettre.Libelle + "_" + std::to_string(rang);
      if (FServicesLettres.ModifierLibelle(tenante, libelle)) break;
      tenante = ParLibelle(libelle, ALettre);
    }
  }

  if (FBase.ParametreCreation() != 0 || ACreationInterdite) return trouvee;
  try {
    std::unique_ptr<TMemoryStream> modele = ChargerModele(ALettre.NomFichier);
    if (!modele) return trouvee;
    if (trouvee == 0) return FServicesLettres.Creer(Creation(ALettre), *modele);
    const uint32_t fichier = FLettres.Donnees(trouvee).NumeroFichierExterne;
    if (!fichiers.NomFichierEgal(fichier, ALettre.NomFichier)) {
      FServicesFichiers.ModifierNomFichier(fichier, ALettre.NomFichier, false);
      FServicesFichiers.ModifierEnregistrement(fichier, *modele);
    }
    bool identique = false;
    if (!fichiers.FichierPhysiqueExiste(fichier) ||
        !fichiers.FichierPhysiqueAJour(fichier, identique) || !identique)
      FServicesLettres.ModifierEnregistrementStreamFichier(trouvee, *modele);
  } catch (const std::exception&) {
    // The template keeps the file it has.
  }
  return trouvee;
}

uint32_t TGestionnaireArticlesInitiauxLettreType::Remplacer(uint32_t AStray,
                                                            const TypeLettreTypeInitiale& ALettre) {
  TXiFichierExterne& fichiers = FLettres.Fichiers();
  FServicesLettres.ModifierOrigineCreation(AStray, OCLT_Utilisateur);

  const uint32_t tenante = ParLibelle(ALettre.Libelle, ALettre);
  int rang = 1;
  while (ParLibelle(ALettre.Libelle + "_" + std::to_string(rang), ALettre) != 0) ++rang;
  const std::string libelle = ALettre.Libelle + "_" + std::to_string(rang);
  if (tenante != 0) FServicesLettres.ModifierLibelle(tenante, libelle);

  TypeLettreTypeCP lettre;
  if (tenante != 0 && FLettres.LireArticleSiExistant(tenante, lettre)) {
    const uint32_t fichier = lettre.NumeroFichierExterne;
    if (fichiers.FichierPhysiquePresent(fichier)) {
      try {
        std::unique_ptr<TMemoryStream> contenu = fichiers.LireFluxFichier(fichier);
        const std::string nom = TXiLettreType::NomFichierLettreType(
            libelle, static_cast<TypeGenreIndividu>(ALettre.Destinataire));
        if (!fichiers.NomFichierEgal(fichier, nom)) {
          RenommerFichierDeRemplacement(fichier, libelle, ALettre.Destinataire);
          if (!FServicesFichiers.ModifierNomFichier(fichier, nom, true))
            throw Exception("ModifierNomFichier");
          FServicesFichiers.ModifierEnregistrement(fichier, *contenu);
        }
      } catch (const std::exception&) {
        if (fichiers.FichierPhysiqueExiste(fichier))
          FServicesFichiers.SupprimerFichierPhysique(fichier);
        FServicesLettres.Supprimer(tenante);
      }
    } else {
      if (fichiers.FichierPhysiqueExiste(fichier))
        FServicesFichiers.SupprimerFichierPhysique(fichier);
      FServicesLettres.Supprimer(tenante);
    }
  }
  return CreerDepuisOriginal(ALettre);
}

// Frees the model name the renamed template's file is to take: a row of
// another template that has it moves to the first free "_k" name, else a
// stray file of that name on disk does.
void TGestionnaireArticlesInitiauxLettreType::RenommerFichierDeRemplacement(
    uint32_t AFichier, const std::string& ALibelle, TypeGenreIndividu AGenre) {
  TXiFichierExterne& fichiers = FLettres.Fichiers();
  const std::string nom = TXiLettreType::NomFichierLettreType(ALibelle, AGenre);
  const auto nomRang = [&](int ARang) {
    return TXiLettreType::NomFichierLettreType(ALibelle + "_" + std::to_string(ARang), AGenre);
  };
  const uint32_t autre = fichiers.ChercherParNom(kGenreFichierModeleLettre, nom);
  if (autre != 0 && autre != AFichier) {
    int rang = 1;
    while (fichiers.ExisteParNom(kGenreFichierModeleLettre, nomRang(rang))) ++rang;
    FServicesFichiers.ModifierNomFichier(autre, nomRang(rang), true);
    return;
  }
  const std::string repertoire = fichiers.GetRepertoireRacine(kGenreFichierModeleLettre);
  const std::string present = FichierModeleSansCasse(repertoire, nom);
  if (autre != 0 || present.empty()) return;
  int rang = 1;
  while (ModeleExiste(nomRang(rang))) ++rang;
  std::filesystem::rename(present, TXiFichierExterne::JoindreChemin(repertoire, nomRang(rang)));
}

uint32_t TGestionnaireArticlesInitiauxLettreType::CreerDepuisOriginal(
    const TypeLettreTypeInitiale& ALettre) {
  try {
    TMemoryStream original;
    if (!ChargerModeleOriginal(ALettre.NomFichier, original)) return 0;
    return FServicesLettres.Creer(Creation(ALettre), original);
  } catch (const std::exception&) {
    return 0;
  }
}

std::unique_ptr<TMemoryStream> TGestionnaireArticlesInitiauxLettreType::ChargerModele(
    std::string_view ANomFichier) const {
  const TXiFichierExterne& fichiers = FLettres.Fichiers();
  const std::string modeles = fichiers.GetRepertoireRacine(kGenreFichierModeleLettre);
  std::string chemin;
  if (!modeles.empty()) {
    std::error_code erreur;
    std::filesystem::create_directories(modeles, erreur);
    chemin = FichierModeleSansCasse(modeles, ANomFichier);
  }
  if (chemin.empty())
    chemin = FichierModeleSansCasse(fichiers.GetRepertoireRacine(kGenreFichierModeleOriginal),
                                    ANomFichier);
  if (chemin.empty()) return nullptr;
  auto flux = std::make_unique<TMemoryStream>();
  if (!LireModele(chemin, *flux)) return nullptr;
  return flux;
}

bool TGestionnaireArticlesInitiauxLettreType::ChargerModeleOriginal(std::string_view ANomFichier,
                                                                    TMemoryStream& AFlux) const {
  AFlux.Clear();
  const std::string chemin = FichierModeleSansCasse(
      FLettres.Fichiers().GetRepertoireRacine(kGenreFichierModeleOriginal), ANomFichier);
  return !chemin.empty() && LireModele(chemin, AFlux);
}

bool TGestionnaireArticlesInitiauxLettreType::ModeleExiste(std::string_view ANomFichier) const {
  return !FichierModeleSansCasse(FLettres.Fichiers().GetRepertoireRacine(kGenreFichierModeleLettre),
                                 ANomFichier)
              .empty();
}

}  // namespace calvane
