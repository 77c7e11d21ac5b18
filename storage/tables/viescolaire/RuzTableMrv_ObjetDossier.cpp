#include "storage/tables/viescolaire/RuzTableMrv_ObjetDossier.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kLibellesObjetsDossier[] = {
    {"RuzTableMrv_ObjetDossier_SEnvoiCourrier", 87001, "Envoi courrier"},
    {"RuzTableMrv_ObjetDossier_SAlerteFamille", 87002, "Alerte de la famille"},
    {"RuzTableMrv_ObjetDossier_SSignalementAcademique", 87003, "Signalement académique"},
    {"RuzTableMrv_ObjetDossier_SAccidentParent", 87004, "Accident d'un parent"},
    {"RuzTableMrv_ObjetDossier_SDecesFratrie", 87005, "Décès dans la fratrie"},
    {"RuzTableMrv_ObjetDossier_SDecesParent", 87006, "Décès d'un parent"},
    {"RuzTableMrv_ObjetDossier_SDemenagement", 87007, "Déménagement"},
    {"RuzTableMrv_ObjetDossier_SDivorce", 87008, "Divorce/Séparation"},
    {"RuzTableMrv_ObjetDossier_SMaladieParent", 87009, "Maladie d'un parent"},
    {"RuzTableMrv_ObjetDossier_SAccident", 87010, "Accident"},
    {"RuzTableMrv_ObjetDossier_SLongueMaladie", 87011, "Longue maladie"},
    {"RuzTableMrv_ObjetDossier_SHospitalisation", 87012, "Hospitalisation"},
    {"RuzTableMrv_ObjetDossier_SViolencePhysique", 87013, "Violence physique"},
    {"RuzTableMrv_ObjetDossier_SInsulte", 87014, "Insulte"},
    {"RuzTableMrv_ObjetDossier_SDegradation", 87015, "Dégradation"},
    {"RuzTableMrv_ObjetDossier_SIncivisme", 87016, "Incivisme"},
    {"RuzTableMrv_ObjetDossier_SDissipation", 87017, "Dissipation"},
    {"RuzTableMrv_ObjetDossier_SEnvoiFax", 87018, "Envoi fax"},
    {"RuzTableMrv_ObjetDossier_SVisiteEntreprise", 87019, "Visite entreprise"},
    {"RuzTableMrv_ObjetDossier_SAppelTelephonique", 87020, "Appel téléphonique"},
    {"RuzTableMrv_ObjetDossier_SAutres", 87021, "Autres"},
    {"RuzTableMrv_ObjetDossier_SAbsencesNonJustifiees", 87022, "Absences non justifiées multiples"},
};

struct TObjetDossierFixe {
  TypeOrigineCreationObjetDossier Origine;
  TypeGenreCategorieDossier Categorie;
  bool DossierObligatoire;
  TColor Couleur;
};

// In the order of the labels above: the three fixed subjects, then the
// examples of a new base.
constexpr TObjetDossierFixe kObjetsDossierFixes[] = {
    {OCOD_Pre_Stage_EnvoieCourrier, CD_Stage, false, 0x808000},
    {OCOD_Pre_Absenteisme_SignalementALaFamille, CD_Absenteisme, false, 0x800080},
    {OCOD_Pre_Absenteisme_SignalementAcademique, CD_Absenteisme, false, 0x800080},
    {OCOD_Expl_Social_AccidentParent, CD_Social, false, 0xFFFFFF},
    {OCOD_Expl_Social_DecesFratrie, CD_Social, false, 0xFFFFFF},
    {OCOD_Expl_Social_DecesPArent, CD_Social, false, 0xFFFFFF},
    {OCOD_Expl_Social_Demenagement, CD_Social, false, 0xFFFFFF},
    {OCOD_Expl_Social_Divorce, CD_Social, false, 0xFFFFFF},
    {OCOD_Expl_Social_MaladieParent, CD_Social, false, 0xFFFFFF},
    {OCOD_Expl_Sante_Accident, CD_Sante, false, 0xFFFFFF},
    {OCOD_Expl_Sante_Maladie, CD_Sante, false, 0xFFFFFF},
    {OCOD_Expl_Sante_Hospitalisation, CD_Sante, false, 0xFFFFFF},
    {OCOD_Expl_Comportement_ViolencePhysique, CD_Comportement, true, 0x0000FF},
    {OCOD_Expl_Comportement_Insulte, CD_Comportement, true, 0xFF0000},
    {OCOD_Expl_Comportement_Degradation, CD_Comportement, true, 0x00FFFF},
    {OCOD_Expl_Comportement_Incivisme, CD_Comportement, false, 0x008000},
    {OCOD_Expl_Comportement_Dissipation, CD_Comportement, false, 0x808000},
    {OCOD_Expl_Stage_EnvoiFax, CD_Stage, false, 0x808000},
    {OCOD_Expl_Stage_VisiteEntreprise, CD_Stage, false, 0x808000},
    {OCOD_Expl_Stage_AppelTel, CD_Stage, false, 0x808000},
    {OCOD_Expl_Stage_Autres, CD_Stage, false, 0x808000},
    {OCOD_Expl_AbsencesNonJustifieesMultiples, CD_Absenteisme, false, 0x800080},
};
static_assert(std::size(kObjetsDossierFixes) == std::size(kLibellesObjetsDossier));

constexpr size_t kNombreObjetsDossierSysteme = 3;

void LireObjetDossier(const TypeRuzObjetDossierAvant24_0_0& ARuz, TypeObjetDossier& AArticle) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation =
      static_cast<TypeOrigineCreationObjetDossier>(ARuz.OrigineCreation & 0xFF);
  AArticle.GenreCategorieDossier =
      static_cast<TypeGenreCategorieDossier>(ARuz.GenreCategorieDossier & 0xFF);
  AArticle.Libelle = ARuz.Libelle;
  AArticle.DossierObligatoire = ARuz.DossierObligatoire;
  AArticle.Couleur = ARuz.Couleur;
}

}  // namespace

TypeGenreCategorieDossier CategorieObjetDossierAvant22(uint32_t ACategorie) {
  switch (ACategorie & 0x7F) {
    case 0:
      return CD_Comportement;
    case 1:
      return CD_Sante;
    case 2:
      return CD_Social;
    case 3:
      return CD_Divers;
    case 4:
      return CD_Stage;
    default:
      return CD_Aucun;
  }
}

void TRuzObjetDossier::RuzVersArticle(const TypeRuzObjetDossier& ARuz, TypeObjetDossier& AArticle,
                                      uint8_t, TRef<IErreur>&) {
  LireObjetDossier(ARuz, AArticle);
  AArticle.PublicationWeb = ARuz.PublicationWeb;
}

void TRuzObjetDossier::ArticleVersRuz(const TypeObjetDossier& AArticle, TypeRuzObjetDossier& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.GenreCategorieDossier = AArticle.GenreCategorieDossier;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.DossierObligatoire = AArticle.DossierObligatoire;
  ARuz.Couleur = AArticle.Couleur;
  ARuz.PublicationWeb = AArticle.PublicationWeb;
}

void TRuzObjetDossierAvant24_0_0::RuzVersArticle(const TypeRuzObjetDossierAvant24_0_0& ARuz,
                                                 TypeObjetDossier& AArticle, uint8_t,
                                                 TRef<IErreur>&) {
  LireObjetDossier(ARuz, AArticle);
}

void TRuzObjetDossierCVLAvant22_0_0::RuzVersArticle(const TypeRuzObjetDossierCVLAvant22_0_0& ARuz,
                                                    TypeObjetDossier& AArticle, uint8_t,
                                                    TRef<IErreur>&) {
  LireObjetDossier(ARuz, AArticle);
  AArticle.GenreCategorieDossier = CategorieObjetDossierAvant22(ARuz.GenreCategorieDossier);
}

uint32_t TGestionnaireArticlesInitiauxObjetDossier::AssurerObjet(size_t ARang,
                                                                 bool ACreationInterdite) {
  const TObjetDossierFixe& fixe = kObjetsDossierFixes[ARang];
  if (const uint32_t numero = FTable.ObjetDOrigine(fixe.Origine)) return numero;
  const std::string libelle = ChaineRessource(kLibellesObjetsDossier[ARang]);
  uint32_t numero = FTable.ObjetDeCategorieEtLibelle(fixe.Categorie, libelle);
  if (ACreationInterdite) return numero;
  try {
    if (numero != 0) {
      TypeObjetDossier objet = FTable.Donnees(numero);
      objet.Libelle = libelle;
      objet.GenreCategorieDossier = fixe.Categorie;
      FTable.Modifier(numero, objet);
      FJournal.push_back("Modifier " + std::to_string(numero));
    } else {
      TypeObjetDossier objet = FTable.NouvelArticle();
      objet.Libelle = libelle;
      objet.GenreCategorieDossier = fixe.Categorie;
      objet.OrigineCreation = fixe.Origine;
      objet.DossierObligatoire = fixe.DossierObligatoire;
      objet.Couleur = fixe.Couleur;
      objet.PublicationWeb = false;
      numero = FTable.Creer(objet);
      FJournal.push_back("Creer " + std::to_string(numero));
    }
  } catch (const std::exception&) {
    // A subject that cannot be written is left as it is.
  }
  return numero;
}

void TGestionnaireArticlesInitiauxObjetDossier::CreerArticlesSysteme(bool ACreationInterdite) {
  FTable.SetObjetEnvoiCourrier(AssurerObjet(0, ACreationInterdite));
  for (size_t rang = 1; rang < kNombreObjetsDossierSysteme; ++rang)
    AssurerObjet(rang, ACreationInterdite);
}

void TGestionnaireArticlesInitiauxObjetDossier::CreerArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  for (size_t rang = kNombreObjetsDossierSysteme; rang < std::size(kObjetsDossierFixes); ++rang)
    AssurerObjet(rang, false);
}

TRuzXi* InstancierTableStockee(const TXiObjetDossier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiObjetDossier;
  const TypeVersion version = ARuzBase.GetVersionBase();
  TRuzXi* table = nullptr;
  if (VersionAvant(version, TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzObjetDossierCVLAvant22_0_0, X>(APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{24}))
    table = ARuzBase.AjouterTable<TRuzObjetDossierAvant24_0_0, X>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzObjetDossier, X>(APremiereVersion, ANom);
  if (auto* objets = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxObjetDossier>(*objets));
  return table;
}

void EnregistrerRuzTableMrv_ObjetDossier() {
  DeclarerChainesRessources(kLibellesObjetsDossier);
}

}  // namespace calvane
