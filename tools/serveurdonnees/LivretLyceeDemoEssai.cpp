/*
 * Builds a complete upper-school example in the demonstration base: a teacher, a class, a stream,
 * a pupil with a parent account, and the booklet with its grades and appraisals. What it needs
 * from the base is checked before the first creation, so a missing class or subject leaves the
 * base as it was. The rows then follow the order of their keys: class and stream, pupil, parent,
 * and for each teaching its service, items, correspondence and assessment. The helpers find the
 * grading periods themselves and skip their own part when the period is absent.
 */
#include "tools/serveurdonnees/LivretLyceeDemoEssai.h"

#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/ClasseDemoEssai.h"
#include "tools/serveurdonnees/CompteDemoEssai.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"
#include "tools/serveurdonnees/DevoirDemoEssai.h"

namespace calvane {

namespace {

// A teaching of the booklet: its subject, its kind, its items in display order, Inès's grade
// (out of 20) in its first-term assessment, her level of its second item (0: none) and its
// yearly appraisal.
struct TEnseignementLyceeDemo {
  // A label resolved through MatiereDeLibelle; if a single one leads to no meta-subject, nothing
  // at all is created.
  const char* Matiere;
  TypeGenreEnseignement Genre;
  // The position gives the rank, starting at 1; an empty list creates a teaching without items.
  std::vector<const char*> Items;
  int32_t Note;
  // Read only when a second item exists, so it has no effect on a teaching with fewer than two.
  int32_t NiveauSecondItem;
  // An empty string means no yearly appraisal row. Null is not allowed, as the first character is
  // read directly.
  const char* AppreciationAnnuelle;
};

// The grading period of that origin; the predefined periods are indexed only once the base is
// read, after the demonstration is made.
uint32_t PeriodeDemo(TBaseXiMrv& ABase, TypeOrigineCreationPeriodeNotation AOrigine) {
  // Scans the table and returns the first period of that origin, or 0, which both callers take as
  // a reason to do nothing.
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  for (const uint32_t numero : periodes.ListeNumeros().Items())
    if (periodes.Donnees(numero).OrigineCreation == AOrigine) return numero;
  return 0;
}

// The first-term assessment of the service, 6 October, with the pupil's grade.
void NoterServiceDemo(TBaseXiMrv& ABase, uint32_t AService, uint32_t AEleve, int32_t ANote) {
  // Without the first term, the assessment, the grade and the period setting are all left out
  // together.
  const uint32_t premierTrimestre = PeriodeDemo(ABase, OCPN_Pre_Trimestre1);
  if (premierTrimestre == 0) return;
  int32_t annee = 0, mois = 0, jour = 0;
  // Only the year is used: a school year whose first date is 1 September 2024 puts the assessment
  // on 6 October 2024.
  DecoderDate(ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate(), annee, mois, jour);
  const uint32_t numero =
      CreerDevoirDemo(ABase, AService, premierTrimestre, EncoderDate(annee, 10, 6));
  // The grade row names its assessment, which therefore has to be created first.
  TableDeBase<TXiNoteDEleve>(ABase).Creer(
      TypeNoteDEleve{0, ComposerNote(ANote, 0), AEleve, numero});
  // Created without looking for an existing setting of this service and term, so a service must be
  // passed here only once; the caller passes each one just after creating it.
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  TypeRelationPeriodeNotationService reglage = reglages.NouvelArticle();
  reglage.NumeroService = AService;
  reglage.NumeroPeriodeNotation = premierTrimestre;
  reglage.PeriodeActive = true;
  reglage.CoefficientService = 256;
  reglages.Creer(reglage);
}

// The class's third-term report card published from the start of the year: families may then
// download the booklet.
void PublierLivretDemo(TBaseXiMrv& ABase, uint32_t AClasse) {
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t troisiemeTrimestre = PeriodeDemo(ABase, OCPN_Pre_Trimestre3);
  // A setting that already exists for the class and term is left untouched, even if it is
  // unpublished, so the pair never gets a second row from here.
  if (troisiemeTrimestre == 0 || reglages.ChercherParClasseEtPeriode(AClasse, troisiemeTrimestre))
    return;
  TypeRelationPeriodeNotationClasse reglage = reglages.NouvelArticle();
  reglage.NumeroClasse = AClasse;
  reglage.NumeroPeriodeNotation = troisiemeTrimestre;
  reglage.Coefficient = ComposerNote(1, 0);
  reglage.BulletinPublie = true;
  reglage.DatePublicationBulletin = ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate();
  reglages.Creer(reglage);
}

}  // namespace

void AjouterLivretLyceeDemo(TBaseXiMrv& ABase) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  // Stays 0 when no class is named 4A, which ends the work below before anything is created.
  uint32_t quatriemeA = 0;
  for (const uint32_t numero : classes.ListeNumeros().Items())
    if (classes.Donnees(numero).Nom == "4A") quatriemeA = numero;
  // The order here is the display order: "Français" takes rank 1 and "MATHEMATIQUES" rank 2.
  const std::vector<TEnseignementLyceeDemo> enseignements{
      {"Français", EnsCommun, {}, 13, 0, "Une lectrice attentive, qui argumente avec justesse"},
      {"MATHEMATIQUES", EnsSpecifique, {"Démontrer", "Modéliser"}, 16, 3, ""}};
  // All the subjects are checked before the first creation, because a return from inside the later
  // loop would leave a half-made booklet.
  for (const TEnseignementLyceeDemo& enseignement : enseignements)
    if (matieres.NumeroMetaMatiere(matieres.MatiereDeLibelle(enseignement.Matiere)) == 0) return;
  if (quatriemeA == 0) return;
  const uint32_t lambert =
      CreerProfesseurDemo(ABase, "sophie.lambert", "Demo14", "LAMBERT", "Sophie");
  if (lambert == 0) return;

  // The level and the class are only filled in here; CreerClasseDemo receives both and returns the
  // class number used by everything that follows.
  TypeNiveau premiere = TableDeBase<TXiNiveau>(ABase).NouvelArticle();
  premiere.Libelle = "1ERE";
  TypeClasse classe = classes.NouvelArticle();
  classe.Nom = "1S";
  const uint32_t premiereS = CreerClasseDemo(ABase, premiere, classe, quatriemeA);
  TableDeBase<TXiRelationClassePP>(ABase).Creer(TypeRelationClassePP{0, premiereS, lambert});

  auto& filieres = TableDeBase<TXiFiliere>(ABase);
  TypeFiliere serieS = filieres.NouvelArticle();
  serieS.OrigineCreation = OCF_Pre_Lycee_1ereS;
  serieS.Genre = Lycee;
  serieS.LibelleCourt = "1ère S";
  serieS.LibelleLong = "Première scientifique";
  serieS.Visible = true;
  // Created before the pupil is changed, since both her row and the teachings refer to this
  // number.
  const uint32_t filiere = filieres.Creer(serieS);
  const uint32_t ines = CreerEleveDemo(ABase, "ines.garnier", "Demo13", "GARNIER", "Inès");
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  // Read back after CreerEleveDemo, so that writing the row again keeps what that call stored.
  TypeEleve eleve = eleves.Donnees(ines);
  eleve.NumeroFiliere = filiere;
  eleve.InfoNaissance.Date = EncoderDate(2010, 3, 14);
  eleves.Modifier(ines, eleve);
  InscrireEleveDemo(ABase, ines, premiereS);
  PublierLivretDemo(ABase, premiereS);
  // Her mother, who downloads the booklet from the parents' space.
  auto& responsables = TableDeBase<TXiResponsable>(ABase);
  TypeResponsable mere = responsables.NouvelArticle();
  mere.Nom = "GARNIER";
  mere.Prenoms = "Nadia";
  // One account is created and its number goes into both fields.
  mere.NumeroAuthentifiant = mere.NumeroAuthentifiantENT =
      CreerCompteDemo(ABase, GConnex_Resp, "nadia.garnier", "Demo15");
  TypeRelationEleveResponsable lienMere;
  lienMere.NumeroEleve = ines;
  // The mother's row is created within this assignment, so her names and account must be set
  // before it.
  lienMere.NumeroResponsable = responsables.Creer(mere);
  lienMere.AccesEspaceParents = true;
  TableDeBase<TXiRelationEleveResponsable>(ABase).Creer(lienMere);

  auto& services = TableDeBase<TXiService>(ABase);
  int32_t rangEnseignement = 0;
  for (const TEnseignementLyceeDemo& enseignement : enseignements) {
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = matieres.MatiereDeLibelle(enseignement.Matiere);
    service.NumeroProfesseur = lambert;
    service.NumeroClasse = premiereS;
    const uint32_t numeroService = services.Creer(service);
    // The service becomes its own parent, which takes two writes: the row is created, read back
    // for its Ident, then modified with that Ident as IdentServicePere.
    service = services.Donnees(numeroService);
    service.IdentServicePere = service.Ident;
    services.Modifier(numeroService, service);
    // Cannot be 0 for these labels, as the check at the start has already returned in that case.
    const uint32_t meta = matieres.NumeroMetaMatiere(service.NumeroMatiere);
    const uint32_t numeroEnseignement = TableDeBase<TXiEnseignementLivretScolaire>(ABase).Creer(
        TypeEnseignementLivretScolaire{0, filiere, meta, enseignement.Genre, ++rangEnseignement});
    int32_t rangItem = 0;
    for (const char* libelle : enseignement.Items) {
      const uint32_t item = TableDeBase<TXiItemLivretScolaire>(ABase).Creer(
          TypeItemLivretScolaire{0, numeroEnseignement, ++rangItem, libelle});
      // For "MATHEMATIQUES", "Démontrer" has rank 1 and is skipped, then "Modéliser" has rank 2
      // and receives level 3. "Français" has no items and never gets here.
      if (rangItem == 2 && enseignement.NiveauSecondItem > 0)
        TableDeBase<TXiEvaluationLivretScolaire>(ABase).Creer(
            TypeEvaluationLivretScolaire{0, ines, item, enseignement.NiveauSecondItem});
    }
    // Ties the pupil to the service that feeds the teaching; the meta-subject and kind must be
    // those of the teaching row created above.
    TableDeBase<TXiCorrespondanceLivretScolaire>(ABase).Creer(
        TypeCorrespondanceLivretScolaire{0, meta, enseignement.Genre, numeroService, ines});
    NoterServiceDemo(ABase, numeroService, ines, enseignement.Note);
    // "Français" gets a row here, while the empty text of "MATHEMATIQUES" gives none.
    if (*enseignement.AppreciationAnnuelle != 0)
      TableDeBase<TXiAppreciationAnnuelle>(ABase).Creer(
          TypeAppreciationAnnuelle{0, ines, meta, classes.Donnees(premiereS).NumeroNiveau,
                                   numeroService, false, enseignement.AppreciationAnnuelle});
  }
  // The artistic workshop, an optional teaching of no service, kept in the booklet by the
  // appraisal given to it at her level.
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(ABase);
  // A meta-subject of its own, made without any subject, so the workshop needs no label known to
  // the base.
  TypeMetaMatiere atelier = metaMatieres.NouvelArticle();
  atelier.Libelle = "ATELIER ARTISTIQUE";
  const uint32_t metaAtelier = metaMatieres.Creer(atelier);
  // The rank carries on from the loop: two teachings leave it at 2, so the workshop takes 3.
  const uint32_t enseignementAtelier = TableDeBase<TXiEnseignementLivretScolaire>(ABase).Creer(
      TypeEnseignementLivretScolaire{0, filiere, metaAtelier, EnsFacultatif, ++rangEnseignement});
  TableDeBase<TXiItemLivretScolaire>(ABase).Creer(
      TypeItemLivretScolaire{0, enseignementAtelier, 1, "Présenter une oeuvre"});
  // The service number is 0 here, where the loop gave a real one; the level is again read from the
  // class row so that it agrees with the other appraisals.
  TableDeBase<TXiAppreciationAnnuelle>(ABase).Creer(
      TypeAppreciationAnnuelle{0, ines, metaAtelier, classes.Donnees(premiereS).NumeroNiveau, 0,
                               false, "Une présence remarquée à l'atelier"});
}

}  // namespace calvane
