/*
 * Builds a report card, for one pupil or for a class, into the shared current display info. The
 * two public builders position class and period, choose the template, fill the header and
 * counters, then call ConstruireLignesBulletin, which runs TConstructionLignes. That class first
 * creates a block per service shown and hangs the sub-service lines on it, then sizes the lines
 * and loads appraisals and trends in a second pass. The pupil, the class, the card kind and the
 * grading scheme are read back from the shared info, so they must be set there before the lines
 * are built.
 */
#include "web/impression/CvlAffBulletinConstruction.h"

#include <map>
#include <span>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/CacheMoyennesClasse.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/Eleve.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notation/TestsBaseCouranteNotes.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/impression/CompteursAbsencesBulletin.h"
#include "web/impression/CvlAffBulletin.h"
#include "web/impression/CvlAffService.h"

namespace calvane {

namespace {

// The rank of a class's appraisal of a service, stored without pupil.
constexpr uint32_t KRangAppreciationClasse = 9;

// Indexed by the numeric value of TypeGenreOrientation: RemplirEntete casts the index to that
// type, so the order must follow the enumeration. Kinds 1 and 2 share one title but keep separate
// visibility.
constexpr std::array<const char*, 7> KIntitulesOrientations = {"Aucune orientation",
                                                               "Demande de la famille",
                                                               "Demande de la famille",
                                                               "Proposition du conseil de classe",
                                                               "Décision du chef d'établissement",
                                                               "Décision définitive",
                                                               "Orientation effective"};

// Puts back every current row of the base it saved, however the build ends.
struct TRestaurerTablesBase {
  TBaseXiMrv& Base;
  // Saving in the constructor means a builder must declare this object before its first move of a
  // current row; a move made earlier would be saved as if it were the caller's position.
  explicit TRestaurerTablesBase(TBaseXiMrv& ABase) : Base(ABase) { SauverTablesBase(ABase); }
  ~TRestaurerTablesBase() { RestaurerTablesBase(Base); }
  // A copy would restore a second time for a single save.
  TRestaurerTablesBase(const TRestaurerTablesBase&) = delete;
  TRestaurerTablesBase& operator=(const TRestaurerTablesBase&) = delete;
};

// Whether the template shows school-life figures at the foot of a pupil's card.
bool VieScolaireAuPied(const TypeBulletin& AModele) {
  // ConstruireBulletinEleve uses the same test to decide whether to count at all, so a figure
  // added to the foot must be listed here too, or its counter stays at zero.
  return AModele.AfficherAbsences_Pied || AModele.AfficherAbsencesInjustifiees_Pied ||
         AModele.AfficherHCoursManquees_Pied || AModele.AfficherRetards_Pied ||
         AModele.ParamAffPunitions.AfficherTotal || AModele.ParamAffSanctions.AfficherTotal;
}

// The predefined periods of the class's scheme, in order.
std::vector<uint32_t> PeriodesDuGenre(TBaseXi& ABase, TypeGenreNotation AGenre) {
  // A scheme that is neither by trimester nor by semester gives an empty list, which leaves the
  // card without recalled period averages and without trends by comparison. The order matters:
  // Evolution takes the entry before the current period as the previous one.
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  std::vector<uint32_t> numeros;
  if (AGenre == Trimestrielle)
    for (auto origine : {OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2, OCPN_Pre_Trimestre3})
      numeros.push_back(periodes.ChercherParOrigine(origine));
  else if (AGenre == Semestrielle)
    for (auto origine : {OCPN_Pre_Semestre1, OCPN_Pre_Semestre2})
      numeros.push_back(periodes.ChercherParOrigine(origine));
  // By trimester the list holds three numbers, by semester two.
  return numeros;
}

// What the lines of one card share while they are built.
class TConstructionLignes {
 public:
  // Dereferences the current display info and the calculation queries without testing them;
  // ConstruireLignesBulletin checks both beforehand. FPeriodesDuGenre and FClasse are initialised
  // from FInfos, so FInfos must stay declared ahead of them in the class.
  TConstructionLignes(TBaseXiMrv& ABase, const TypeBulletin& AModele, uint32_t APeriode,
                      bool ABlanc, const TDroitsUtilisateurBulletin& AUtilisateur,
                      TCacheMoyennesClasse& ACacheMoyennes, TCacheAffichageServices* ACacheServices)
      : FBase(ABase),
        FUtilisateur(AUtilisateur),
        FCacheMoyennes(ACacheMoyennes),
        FCacheServices(ACacheServices),
        FModele(AModele),
        FInfos(*InfosAffichageBulletinCourantes()),
        FPeriode(APeriode),
        FBlanc(ABlanc),
        FServices(TableDeBase<TXiService>(ABase)),
        FAppreciations(TableDeBase<TXiAppreciation>(ABase)),
        FImpression(ParametresDeBase<TParametresImpression>(ABase)),
        FCalcul(*ABase.Requetes<TRequetesCalculMoyenne>()),
        FPeriodesDuGenre(PeriodesDuGenre(ABase, FInfos.GenreNotation)),
        FClasse(FInfos.AffichageBulletinClasse) {}

  // Runs both passes for the card; called once, on an object made for that card alone.
  void Construire();

 private:
  // What the first loop of Construire remembers of a service for its sub-services: the block to
  // join, and whether the service passed its own print test.
  struct TLigneEnCours {
    uint32_t Bloc = 0;
    bool Imprimable = false;
  };

  // A class card looks under pupil 0 at the reserved rank. A pupil's card tries ranks 1 up to the
  // template's number of appraisals, capped at 3, and stops at the first hit; a template with no
  // appraisals therefore gives false.
  bool AvecAppreciation(uint32_t AService) {
    if (FClasse)
      return FAppreciations.ChercherAppreciation(0, FInfos.NumeroClasseBulletin, AService, FPeriode,
                                                 KRangAppreciationClasse) != 0;
    for (uint32_t rang = 1; rang <= FModele.NombreAppreciations && rang <= 3; ++rang)
      if (FAppreciations.ChercherAppreciation(FInfos.NumeroEleveBulletin,
                                              FInfos.NumeroClasseBulletin, AService, FPeriode,
                                              rang) != 0)
        return true;
    return false;
  }
  // The service's assessments and the pupil's grades in them, counted once per card: both the
  // test of the line and its figures ask for them.
  const TypeDevoirsEleve& Devoirs(uint32_t AService) {
    // The map keeps its elements in place when others are inserted, so the reference returned here
    // stays valid while further services are counted.
    const auto trouve = FDevoirs.find(AService);
    if (trouve != FDevoirs.end()) return trouve->second;
    TypeDevoirsEleve compte;
    // For a class the count of assessments is the one field filled; the counts of grades keep
    // their defaults, and the class branches do not read them.
    if (FClasse)
      compte.Devoirs = NombreDevoirsService(FBase, AService, nullptr);
    else
      compte = DevoirsEleve(FBase, AService, nullptr);
    return FDevoirs.emplace(AService, compte).first->second;
  }
  // The class variant has no pupil's grades to weigh, so it asks for an assessment, an appraisal
  // and a non-zero coefficient, each waived by its own option. Blank mode changes nothing in this
  // test for a class; Construire handles it afterwards.
  bool Imprimable(uint32_t AService, const TypeOptionsImpressionServiceBulletin& AOptions,
                  bool AAvecAppreciation, uint16_t ACoefficient) {
    if (!FClasse)
      return ServiceImprimableEleve(Devoirs(AService), AOptions, FBlanc, AAvecAppreciation,
                                    ACoefficient);
    return (Devoirs(AService).Devoirs > 0 || AOptions.Contient(OISB_SansDevoir)) &&
           (AOptions.Contient(OISB_SansAppreciation) || AAvecAppreciation) &&
           (ACoefficient != 0 || AOptions.Contient(OISB_CoeffNul));
  }
  // APoints and AECTS ask for the pupil's points and credits; a line that does not ask gets 0
  // points and -1 credits.
  void Moyennes(TypeServiceNotation& ALigne, uint32_t AService, bool AAvecSousServices,
                bool AFacultatif, bool APoints, bool AECTS = false);
  // The pupil's credits for the service on the period; -1 when he has none.
  int32_t ECTSEleve(uint32_t AService);
  // The service's general coefficient: the pupil's coefficient set's on the period when he
  // follows one, else the line's; 1 when neither is defined.
  uint16_t CoefficientGeneral(const TypeAffichageService& ALigne);
  // The service it depends on, over whose group's pupils the class average of a class-and-group
  // service is taken when grading on one period and its report card is not taken over the
  // class; 0 otherwise.
  uint32_t ServiceDeMoyenneDeGroupe(uint32_t AService);
  // Fills the appraisal columns and the trend of a line that is already in the table, and needs
  // its averages to be computed.
  void ChargerAppreciations(uint32_t ALigne);
  TypeEvolution Evolution(const TypeServiceNotation& ALigne);
  // Sizes the block and its lines once all of them exist.
  void SecondePasse(uint32_t ABloc);

  TBaseXiMrv& FBase;
  const TDroitsUtilisateurBulletin& FUtilisateur;
  // The class's passes over its pupils, shared by the cards of one generation.
  TCacheMoyennesClasse& FCacheMoyennes;
  // What listing the class's services asks again, shared likewise; null for a card of its own.
  TCacheAffichageServices* FCacheServices;
  // Held by reference: the template must outlive the construction, which the builders ensure with
  // a local copy.
  const TypeBulletin& FModele;
  // Both the source of the pupil, class and scheme and the destination of the blocks and lines.
  TypeInfosAffichageBulletin& FInfos;
  uint32_t FPeriode;
  // A blank card keeps the services that fail the print test and marks their lines as greyed.
  bool FBlanc;
  TXiService& FServices;
  TXiAppreciation& FAppreciations;
  TParametresImpression& FImpression;
  const TRequetesCalculMoyenne& FCalcul;
  // Empty when the class follows neither trimesters nor semesters.
  std::vector<uint32_t> FPeriodesDuGenre;
  // A class card: the class's figures, its class appraisal, no pupil.
  bool FClasse;
  // Keyed by service number and dropped with the card, since the counts belong to one pupil.
  std::map<uint32_t, TypeDevoirsEleve> FDevoirs;
};

}  // namespace

// Applies three tests in turn: something to show, an appraisal, a non-zero coefficient. Blank mode
// waives the missing grades and the missing appraisal, but neither the missing assessments nor the
// zero coefficient. Example: 3 assessments, 2 entries, none numeric, 1 of them an absence: the
// service shows with OISB_Absent, and without it unless another annotation present has its option.
bool ServiceImprimableEleve(const TypeDevoirsEleve& ADevoirs,
                            const TypeOptionsImpressionServiceBulletin& AOptions, bool ABlanc,
                            bool AAvecAppreciation, uint16_t ACoefficient) {
  bool aMontrer = false;
  // The order of the cases matters: a single numeric grade settles the question, and the
  // annotation options count only when there are entries but none is numeric.
  if (ADevoirs.Devoirs == 0)
    aMontrer = AOptions.Contient(OISB_SansDevoir);
  else if (ADevoirs.Notes == 0)
    aMontrer = ABlanc || AOptions.Contient(OISB_AucuneNotation);
  else if (ADevoirs.NotesNumeriques > 0)
    aMontrer = true;
  else
    aMontrer = (AOptions.Contient(OISB_Absent) && ADevoirs.Absents > 0) ||
               (AOptions.Contient(OISB_NonNote) && ADevoirs.NonNotes > 0) ||
               (AOptions.Contient(OISB_Dispense) && ADevoirs.Dispenses > 0) ||
               (AOptions.Contient(OISB_Inapte) && ADevoirs.Inaptes > 0) ||
               (AOptions.Contient(OISB_NonRendu) && ADevoirs.NonRendus > 0);
  if (!aMontrer) return false;
  // Reached once there is something to show; the appraisal can still remove a service that has
  // numeric grades.
  if (!AAvecAppreciation && !AOptions.Contient(OISB_SansAppreciation) && !ABlanc) return false;
  return ACoefficient != 0 || AOptions.Contient(OISB_CoeffNul);
}

namespace {

uint16_t TConstructionLignes::CoefficientGeneral(const TypeAffichageService& ALigne) {
  // A class card has no pupil to look a coefficient set up for, so it goes straight to the line's
  // coefficient.
  if (!FClasse) {
    const uint32_t jeu = TableDeBase<TXiRelationEleveJeuCoefficient>(FBase).JeuCoefficientDeLEleve(
        FInfos.NumeroEleveBulletin, FPeriode);
    auto* coefficients = FBase.Requetes<TRequetesCoefficient>();
    if (jeu != 0 && coefficients) {
      const uint16_t coefficient =
          coefficients->CoefficientDuService(ALigne.NumeroService, 0, FPeriode, jeu);
      // The discordant marker is not a coefficient, so it falls through to the line's value. A
      // plain 0 is returned as it is, and then removes the service from the card unless
      // OISB_CoeffNul is set.
      if (coefficient != TRequetesCoefficient::kCoefficientsDiscordants) return coefficient;
    }
  }
  // 0xFFFF is treated as not defined even when the line says it has a general coefficient.
  return ALigne.AvecCoefficientGeneral && ALigne.CoefficientGeneral != 0xFFFF
             ? ALigne.CoefficientGeneral
             : KNoteUn;
}

// Credits are stored against the relation between period and service, so that relation is found
// first and the pupil's entry is looked up under it. Returning -1 keeps a pupil without an entry
// distinct from one who was given 0 credits.
int32_t TConstructionLignes::ECTSEleve(uint32_t AService) {
  const uint32_t relation =
      TableDeBase<TXiRelationPeriodeNotationService>(FBase).ChercherParPeriodeEtService(FPeriode,
                                                                                        AService);
  auto& credits = TableDeBase<TXiECTSEleve>(FBase);
  const uint32_t numero =
      relation == 0 ? 0 : credits.ChercherECTS(FInfos.NumeroEleveBulletin, relation);
  return numero == 0 ? -1 : credits.Donnees(numero).NbECTS;
}

// Fills the figures of one line. ALigne.Coeff must already be set, because the points are computed
// from it. The three averages hyper, nette and brute are scratch variables overwritten by each
// calculation, so each result is copied into the line before the next call.
void TConstructionLignes::Moyennes(TypeServiceNotation& ALigne, uint32_t AService,
                                   bool AAvecSousServices, bool AFacultatif, bool APoints,
                                   bool AECTS) {
  const uint32_t eleve = FInfos.NumeroEleveBulletin;
  const uint32_t classe = FInfos.NumeroClasseBulletin;
  TypeNote hyper = 0, nette = 0, brute = 0;
  if (FClasse) {
    TypeTableauDeNotes tableau;
    int32_t rang = 0;
    // Pupil number 0 asks for the class's own result rather than one pupil's.
    FCacheMoyennes.ClasseService(FBase, AService, AAvecSousServices, 0)
        .Donner(0, &tableau, rang, hyper, nette, brute);
    // On a class card the pupil's column carries the class's average.
    ALigne.MoyenneEleve = nette;
    // The table of notes is read from 1 to its total inclusive.
    for (int i = 1; i <= tableau.NombreTotalNotes; ++i)
      ALigne.TableauDesMoyennesEleves.push_back(tableau.Note(i));
    ALigne.MoyenneInf = FCalcul.NoteLaPlusBasse(tableau);
    ALigne.MoyenneSup = FCalcul.NoteLaPlusHaute(tableau);
    ALigne.NbPointsEleve = 0;
    ALigne.NbECTSEleve = -1;
    if (FModele.AfficherVolumeHoraire)
      ALigne.VolumeHoraire = FServices.ArticleOuDefaut(AService).VolumeHoraire;
    ALigne.NbDevoirsEleve = 0;
    // The count is clamped at 0 before the cast, since a negative value would turn into a huge
    // unsigned number. The same precaution is taken for the other counters of the card.
    ALigne.NbDevoirsClasse = static_cast<uint32_t>(std::max(0, Devoirs(AService).Devoirs));
    return;
  }
  // The class's pass over its pupils when the card shows its figures: it holds the pupil's own
  // average, computed the same way, when he is among them.
  const bool figuresClasse = FModele.AfficherMoyenneClasse || FModele.AfficherClassementEleve;
  // A non-zero result means the class figures come from the group's pupils, in which case the pass
  // over the class is not requested here.
  const uint32_t groupe = figuresClasse ? ServiceDeMoyenneDeGroupe(AService) : 0;
  const TypeMoyennesDesEleves* passe =
      figuresClasse && groupe == 0
          ? &FCacheMoyennes.ClasseService(FBase, AService, AAvecSousServices, 0)
          : nullptr;
  // The pointer is null when no class pass was asked for or when the pupil is not part of it; his
  // average is then computed on its own.
  if (const TypeNote* propre = passe ? passe->NetteDe(eleve) : nullptr)
    nette = *propre;
  else
    CalculerMoyennesServiceDuContexte(FBase, AService, 0, classe, hyper, nette, brute, 0, true,
                                      AAvecSousServices);
  ALigne.MoyenneEleve = nette;
  ALigne.NbPointsEleve =
      APoints ? NombrePointsEleve(nette, ALigne.Coeff, FCalcul.BaremeCalcul(), AFacultatif) : 0;
  ALigne.NbECTSEleve = AECTS ? ECTSEleve(AService) : -1;
  // An average that is an annotation rather than a number is replaced by no value unless the print
  // settings keep annotations. Points and credits go with it, so that the line does not show gains
  // beside an empty average. A blank card skips this.
  if (!FBlanc && !EstNoteNumerique(nette) && !FImpression.GetImprimerAnnotationServiceBulletin()) {
    ALigne.MoyenneEleve = KNoteSansValeur;
    ALigne.NbPointsEleve = 0;
    ALigne.NbECTSEleve = -1;
  }

  if (FModele.AfficherMoyenneAnnuelle || FModele.AfficherRappelMoyenne) {
    const TypeChoixNotation choix = TContexteNotation::Instance().ChoixNotationCourant;
    // At most two periods are recalled: by trimester the first two, by semester both. With an
    // empty scheme the loop does not run, and the annual average is still computed.
    for (size_t k = 0; k < 2 && k < FPeriodesDuGenre.size(); ++k) {
      CalculerMoyennesEleveServiceDePeriode(FBase, eleve, AService, 0, classe, 0, hyper, nette,
                                            brute, choix, FPeriodesDuGenre[k]);
      ALigne.RappelMoyenne[k] = nette;
    }
    CalculerMoyennesEleveServiceAnnee(FBase, eleve, AService, 0, hyper, nette, brute, nullptr,
                                      classe);
    ALigne.MoyenneAnnuelle = nette;
  } else {
    // Written explicitly so that a card without these columns carries no value in them.
    ALigne.RappelMoyenne = {KNoteSansValeur, KNoteSansValeur};
    ALigne.MoyenneAnnuelle = KNoteSansValeur;
  }

  if (figuresClasse) {
    TypeTableauDeNotes tableau;
    int32_t rang = 0;
    // The current group row has to be the service's own during the group pass, so the guard is
    // taken before the move and puts the previous row back at the end of this branch.
    if (groupe != 0) {
      auto& groupes = TableDeBase<TXiGroupe>(FBase);
      const TGardeLignesCourantes garde(groupes);
      groupes.Courant().Acceder(FServices.GetGroupe(AService));
      FCacheMoyennes.GroupeService(FBase, groupe, AAvecSousServices, false, 0)
          .Donner(eleve, &tableau, rang, hyper, nette, brute);
    } else {
      // The pass cannot be null here: class figures are wanted and there is no group, which is
      // exactly when it was requested above.
      passe->Donner(eleve, &tableau, rang, hyper, nette, brute);
    }
    // After Donner, nette holds the average of the class or group and no longer the pupil's, which
    // was stored in MoyenneEleve earlier.
    ALigne.MoyenneClasse = nette;
    // A pupil who is not ranked gets 0, not a negative rank cast to unsigned.
    ALigne.ClassementEleve = rang > 0 ? static_cast<uint32_t>(rang) : 0;
    ALigne.MoyenneInf = FCalcul.NoteLaPlusBasse(tableau);
    ALigne.MoyenneSup = FCalcul.NoteLaPlusHaute(tableau);
  }
  if (FModele.AfficherVolumeHoraire)
    ALigne.VolumeHoraire = FServices.ArticleOuDefaut(AService).VolumeHoraire;
  const TypeDevoirsEleve& devoirs = Devoirs(AService);
  ALigne.NbDevoirsEleve = static_cast<uint32_t>(std::max(0, devoirs.NotesNumeriques));
  ALigne.NbDevoirsClasse = static_cast<uint32_t>(std::max(0, devoirs.Notes));
}

uint32_t TConstructionLignes::ServiceDeMoyenneDeGroupe(uint32_t AService) {
  const TypeChoixNotation choix = TContexteNotation::Instance().ChoixNotationCourant;
  // When the grading choice is neither by period nor the default one, the group rule does not
  // apply and the class pass is used.
  if ((choix != ParPeriode && choix != NotationParDefaut) ||
      !FServices.EstUnServiceDeClasseEtDeGroupe(AService))
    return 0;
  const uint32_t pere = FServices.GetServicePere(AService);
  // The setting is read on the service at the top of the chain. Example: subject service 12 has
  // parent 5, so the setting of 5 is read and 5 is returned. Sub-subject service 20 has parent 12,
  // so the setting of 5 is still read, but 12 is returned.
  const uint32_t groupe = FServices.Donnees(AService).GenreService == GS_Matiere
                              ? pere
                              : FServices.GetServicePere(pere);
  if (!FServices.ArticleExiste(pere)) return 0;
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(FBase);
  const uint32_t relation = reglages.ChercherParPeriodeEtService(FPeriode, groupe);
  // Without a relation for the period there is nothing to say that the report card is taken over
  // the class, so the group rule stands.
  if (relation != 0 && reglages.Donnees(relation).RefBulletinSurLaClasse) return 0;
  return pere;
}

void TConstructionLignes::ChargerAppreciations(uint32_t ALigne) {
  TXiAffServiceNotation& lignes = *FInfos.TableServiceNotation;
  // Works on a copy of the line; nothing is stored until Modifier at the end, after the masking.
  TypeServiceNotation ligne = lignes.Donnees(ALigne);
  ligne.AvecAppreciation = true;
  // The line has room for three columns; the same cap is used when AvecAppreciation searches and
  // when the header counts its titles.
  const uint32_t colonnes = FClasse ? 1 : std::min<uint32_t>(FModele.NombreAppreciations, 3);
  // A masked teacher reads only the appraisals of the services he teaches; their trends stay.
  const bool masquee =
      FInfos.MasquerAutresAppreciations &&
      !FServices.EstProfesseurDuService(ligne.NumeroService, FUtilisateur.Professeur());
  for (uint32_t i = 0; i < colonnes; ++i) {
    // Columns count from 0 but ranks from 1, hence i + 1. On a class card the pupil number in the
    // info is 0, which matches the way class appraisals are stored.
    const uint32_t numero = FAppreciations.ChercherAppreciation(
        FInfos.NumeroEleveBulletin, FInfos.NumeroClasseBulletin, ligne.NumeroService, FPeriode,
        FClasse ? KRangAppreciationClasse : i + 1);
    ligne.TableauRefAppreciations[i] = numero;
    // A column without an appraisal ends up with reference 0 and no text.
    ligne.TableauAppreciations[i].clear();
    if (numero != 0)
      ligne.TableauAppreciations[i].push_back(FAppreciations.Donnees(numero).Intitule);
  }
  // Computed before the masking below, which touches references and texts but not the trend.
  ligne.Evolution = Evolution(ligne);
  if (masquee)
    for (uint32_t i = 0; i < colonnes; ++i) {
      // The reference is erased along with the text, so a masked column looks the same as one
      // where nothing was entered.
      ligne.TableauRefAppreciations[i] = 0;
      ligne.TableauAppreciations[i].clear();
    }
  lignes.Modifier(ALigne, ligne);
}

// The trend entered on the service's trend appraisal, or the pupil's average (alone, or as his
// gap to the class's) against the scheme's previous period.
TypeEvolution TConstructionLignes::Evolution(const TypeServiceNotation& ALigne) {
  const TypeEvolutionEleve& reglage = FInfos.InfosEvolution;
  // With the trend switched off, no average is computed for it.
  if (!reglage.Affiche) return Vide;
  const uint32_t eleve = FInfos.NumeroEleveBulletin;
  const uint32_t classe = FInfos.NumeroClasseBulletin;
  if (reglage.GenreEvolution == ASaisir)
    return EvolutionSaisie(FBase, eleve, classe, ALigne.NumeroService, FPeriode);
  // Any other kind of trend shows nothing, and leaving here spares the calculations below.
  if (reglage.GenreEvolution != ComparaisonEleve && reglage.GenreEvolution != ComparaisonClasse)
    return Vide;
  // Looks for the current period in the scheme. Index 0 is the first period, which has no
  // predecessor, and an index equal to the size means the period is outside the scheme; both give
  // no trend. Example: in the second trimester the index is 1 and the comparison is with entry 0.
  size_t indice = 0;
  while (indice < FPeriodesDuGenre.size() && FPeriodesDuGenre[indice] != FPeriode) ++indice;
  if (indice == 0 || indice >= FPeriodesDuGenre.size()) return Vide;
  const uint32_t precedente = FPeriodesDuGenre[indice - 1];
  const TypeChoixNotation choix = TContexteNotation::Instance().ChoixNotationCourant;
  TypeNote hyper = 0, avant = 0, brute = 0;
  // The previous average is computed with the same grading choice as the current one, so the two
  // can be compared.
  CalculerMoyennesEleveServiceDePeriode(FBase, eleve, ALigne.NumeroService, 0, classe, 0, hyper,
                                        avant, brute, choix, precedente);
  if (reglage.GenreEvolution == ComparaisonEleve)
    return EvolutionMoyennes(ALigne.MoyenneEleve, avant, reglage.Tolerance);
  // Both class averages over the same pupils and the same way, whatever the card shows.
  const auto moyenneClasse = [&](uint32_t APeriode) {
    // Starts at no value rather than 0, since 0 would read as a real average.
    TypeNote hyperClasse = 0, nette = KNoteSansValeur, bruteClasse = 0;
    int32_t rang = 0;
    // No table of notes is requested, because the average alone is used here.
    CalculerMoyennesClasseServicePourClasse(FBase, classe, ALigne.NumeroService, APeriode, 0,
                                            nullptr, rang, eleve, hyperClasse, nette, bruteClasse,
                                            choix);
    return nette;
  };
  return EvolutionParRapportALaClasse(ALigne.MoyenneEleve, avant, moyenneClasse(FPeriode),
                                      moyenneClasse(precedente), reglage.Tolerance);
}

// Must run after the block's lines have all been created: the row counts, the number of
// sub-services and the teacher flags depend on them. Line by line it computes heights, then loads
// appraisals, then settles the height of the block.
void TConstructionLignes::SecondePasse(uint32_t ABloc) {
  TXiAffichageBulletin& blocs = *FInfos.TableAffichageBulletin;
  TXiAffServiceNotation& lignes = *FInfos.TableServiceNotation;
  TypeAffichageBulletin bloc = blocs.Donnees(ABloc);
  const int32_t enseignant = bloc.AffichageEnseignant ? 1 : 0;
  const bool plusieurs = bloc.CeSontDesSousServicesDePlusieursEnseignants;
  TypeServiceNotation cle;
  cle.NumeroAffichageBulletin = ABloc;
  // The numbers are copied out first, so modifying lines inside the loop does not disturb the
  // walk. The key compares its first field alone, the block number.
  const std::vector<uint32_t> numeros = lignes.IndexOrdre()->NumerosPourCle(cle, 1);
  int32_t total = 0;
  for (uint32_t numero : numeros) {
    TypeServiceNotation ligne = lignes.Donnees(numero);
    // Order 0 marks the block's main line, for which the first pass assigns no order.
    if (ligne.Ordre == 0) {
      const bool surLigne =
          !(plusieurs && bloc.AffichageSousMatiere && !bloc.AffichageProfResponsable &&
            !bloc.AffichageToutProfSurLigneResponsable);
      // One row for the subject, plus one for the teacher when he is shown there. With teachers
      // shown, that makes 2, or 1 when several teachers are listed on the sub-subject lines and
      // not on this one.
      ligne.NbLignesSousService = enseignant * (surLigne ? 1 : 0) + 1;
    } else if (bloc.AffichageSousMatiere && plusieurs) {
      // The teacher takes a row of his own on a sub-service line when he is shown there, is not
      // grouped on the main line and does not share the subject's row.
      const bool profsApart = bloc.AffichageProfSousMatiere &&
                              !bloc.AffichageToutProfSurLigneResponsable &&
                              !bloc.AffichageMatiereProfSurMemeLigne;
      // Gives 2 rows when both subject and teacher are shown apart, 1 for either, and 0 when
      // neither is, in which case the line adds nothing to the total.
      ligne.NbLignesSousService =
          enseignant * (profsApart ? 1 : 0) + (bloc.AffichageMatiereSousService ? 1 : 0);
    } else {
      ligne.NbLignesSousService = enseignant + 1;
    }
    ligne.NbLignesSousServiceHorsAppreciation = ligne.NbLignesSousService;
    // Example: a main line of 2 rows and two sub-services of 2 rows each give 6.
    total += ligne.NbLignesSousService;
    lignes.Modifier(numero, ligne);
  }
  // With appraisals per sub-service each line loads its own; otherwise the main line alone does,
  // and it speaks for the whole block.
  const bool parSousService = bloc.AffichageSousMatiere && bloc.AvecAppreciationSousService;
  for (uint32_t numero : numeros)
    if (parSousService || lignes.Donnees(numero).Ordre == 0) ChargerAppreciations(numero);
  // The sum of the rows sets the height when each line carries its appraisal; otherwise the height
  // is derived from the block's settings and its number of sub-services.
  bloc.NbLignes = parSousService ? total : NombreLignesBloc(bloc, bloc.NbSousServices);
  blocs.Modifier(ABloc, bloc);

  // The regrouping line is decided for the current block, so the block is stored and made current
  // before the call. It is then read again, so that the write below starts from what the table
  // holds and not from the earlier copy.
  blocs.Courant().Acceder(ABloc);
  const bool ajoutee = AjouterLigneRegroupement(FBase);
  bloc = blocs.Donnees(ABloc);
  // A regrouping line adds one row to the height; example: a block of 6 rows becomes 7.
  if (ajoutee) ++bloc.NbLignes;
  bloc.NbLignesPourSurMatiere = ajoutee ? 1 : 0;
  blocs.Modifier(ABloc, bloc);
}

void TConstructionLignes::Construire() {
  const uint32_t eleve = FInfos.NumeroEleveBulletin;
  const uint32_t classe = FInfos.NumeroClasseBulletin;
  // A class card leaves the current pupil alone, as it has none to select.
  if (!FClasse) TableDeBase<TXiEleve>(FBase).Courant().Acceder(eleve);
  TableDeBase<TXiClasse>(FBase).Courant().Acceder(classe);

  TypeInfosAffichageService affichage;
  // The display info is local to this call and the guard is tied to it, so the guard must be
  // declared after it and before the services are listed.
  TGardeInfosAffichageService garde(affichage);
  InitialiserAffichageServices(FBase);
  if (FClasse) {
    // The class is the selection itself here, with 0 as the class argument; for a pupil, the pupil
    // is the selection and the class goes in that argument.
    const uint32_t selection[] = {classe};
    ConstruireAffichageServicesSimple(FBase, GL_Classe, selection, 0, true, FCacheServices);
  } else {
    const uint32_t selection[] = {eleve};
    ConstruireAffichageServicesSimple(FBase, GL_Eleve, selection, classe, true, FCacheServices);
  }
  TXiAffichageService& services = *affichage.TableAffichageService;
  TXiAffichageBulletin& blocs = *FInfos.TableAffichageBulletin;
  TXiAffServiceNotation& lignes = *FInfos.TableServiceNotation;
  const bool gestionECTS = ParametresDeBase<TParametresConfiguration>(FBase).GetGestionECTS();

  // The sub-service lines join the block of their parent service, whatever the display's order.
  std::vector<uint32_t> infos, sousServices;
  auto& courant = services.Courant();
  // The listing is walked in its sorted order and split in two lists that each keep it. Blocks are
  // then created from the first list in full before the second one looks for them.
  for (bool ok = courant.AccederAuPremier(*services.IndexTri()); ok;
       ok = courant.Avancer(*services.IndexTri())) {
    const uint32_t numero = courant.NumeroArticleCourant();
    (services.Donnees(numero).EstInfo ? infos : sousServices).push_back(numero);
  }

  // Keyed by service number, so the second pass at the end goes by service number and not by
  // display order.
  std::map<uint32_t, TLigneEnCours> blocsDeService;
  for (uint32_t numero : infos) {
    const TypeAffichageService affiche = services.Donnees(numero);
    const uint32_t service = affiche.NumeroService;
    const TypeService& donnees = FServices.Donnees(service);
    const uint16_t coefficient = CoefficientGeneral(affiche);
    bool appreciation = AvecAppreciation(service);
    // When appraisals are entered per sub-service, one on a sub-service is enough for the parent
    // to count as appraised. Without this the parent could be dropped along with the sub-services
    // that carry the text.
    if (!appreciation && donnees.AppreciationParSousService)
      for (uint32_t sous : FServices.ListerServicesDeSousMatiere(service))
        appreciation = appreciation || AvecAppreciation(sous);
    // Options set 0 applies to services, set 1 to sub-services further down.
    const bool imprimable = Imprimable(service, FImpression.GetOptionsImpressionServiceBulletin(0),
                                       appreciation, coefficient);
    // A service dropped here gets no entry in blocsDeService, so its sub-services are dropped as
    // well.
    if (!FBlanc && !imprimable) continue;

    TypeAffichageBulletin bloc;
    bloc.NoService = service;
    // A regrouping order of 0 means no regrouping and becomes KAucunRang, while an order of 0
    // inside a regrouping becomes 1.
    bloc.RangRegroupement = donnees.OrdreRegroupement == 0 ? KAucunRang : donnees.OrdreRegroupement;
    bloc.RangDansRegroupement =
        donnees.OrdreDansRegroupement == 0 ? 1 : donnees.OrdreDansRegroupement;
    bloc.AffichageSurMatiere = donnees.AfficherSurMatiere;
    bloc.AffichageSousMatiere = donnees.AfficherSousMatiere;
    bloc.AffichageMoyenneSousMatiere = donnees.AfficherMoyenneSousMatiere;
    bloc.AffichageProfResponsable = donnees.AfficherProfResponsable;
    bloc.AffichageProfSousMatiere = donnees.AfficherProfSousMatiere;
    bloc.AffichageToutProfSurLigneResponsable = donnees.AfficherToutProfSurLigneResponsable;
    bloc.AffichageMatiereProfSurMemeLigne = donnees.AfficherMatiereProfSurMemeLigne;
    bloc.AffichageMatiereSousService = donnees.AfficherMatiereSousService;
    // True until a sub-service line is added, at which point the parent service's own setting
    // takes over.
    bloc.AffichageMoyenneMatiere = true;
    bloc.AffichageEnseignant = true;
    // Starts with the service's teacher; the sub-services add theirs later.
    bloc.TableauDesProfs = {affiche.RangProfesseur};
    if (donnees.NumeroSurMatiere != 0) {
      // Super-subjects sort by their number: their ordering index belongs to the school data.
      bloc.RangSurMatiere = donnees.NumeroSurMatiere;
      bloc.AffichageMoyenneRegroupement = donnees.AfficherMoyenneRegroupement;
    }
    bloc.RangMatiere = affiche.RangMatiere;
    bloc.AffichageVolumeHoraire = FModele.AfficherVolumeHoraire;
    bloc.AffichageNombreDevoirs = FModele.AfficherNombreDevoirs;
    bloc.AffichageCoefficient = FModele.AfficherCoefficient;
    bloc.AffichageMoyenneGenerale = FModele.AfficherMoyenneGenerale;
    bloc.AffichageRepartition = FModele.AfficherRepartitionMoyenne_Classe;
    // These columns describe a pupil, so on a class card they keep their defaults whatever the
    // template says.
    if (!FClasse) {
      bloc.AffichageMoyenneEleve = FModele.AfficherMoyenneEleve;
      bloc.AffichageNbPointsEleve = FModele.AfficherNbPointsEleve;
      bloc.AffichageMoyenneClasse = FModele.AfficherMoyenneClasse;
      bloc.AffichageClassementEleve = FModele.AfficherClassementEleve;
      bloc.AffichageMoyenneAnnuelle = FModele.AfficherMoyenneAnnuelle;
      bloc.AffichageRappelMoyenne = FModele.AfficherRappelMoyenne;
      // Credits need both the template and the configuration to allow them.
      bloc.AffichageNbECTS = FModele.AfficherECTS && gestionECTS;
    }
    // A class card needs a second setting of its own for the lowest and highest averages.
    bloc.AffichageMoyenneInfSup =
        FModele.AfficherMoyenneInfSup && (!FClasse || FModele.AfficherMoyenneSupInf_Classe);
    bloc.EstFacultatif = affiche.EstFacultatif;
    bloc.Editable =
        FUtilisateur.PeutSaisirAppreciationsService(service, classe, FClasse ? 0 : eleve);
    // The block is created first because the line stores its number.
    const uint32_t numeroBloc = blocs.Creer(bloc);

    TypeServiceNotation ligne;
    ligne.NumeroAffichageBulletin = numeroBloc;
    ligne.NumeroAffichageService = numero;
    ligne.Rang = affiche.RangMatiere;
    ligne.NoProfesseur = donnees.NumeroProfesseur;
    ligne.NumeroService = service;
    ligne.RangRegroupement = bloc.RangRegroupement;
    // Set before the call to Moyennes, which reads it to compute the points.
    ligne.Coeff = coefficient;
    // Points and credits are granted to subject services alone; the sub-service lines further down
    // ask for neither.
    Moyennes(ligne, service, true, bloc.EstFacultatif,
             bloc.AffichageNbPointsEleve && donnees.GenreService == GS_Matiere,
             bloc.AffichageNbECTS && donnees.GenreService == GS_Matiere);
    // Without blank mode a service that fails the test has already been skipped, so a greyed line
    // appears only on a blank card.
    ligne.EstEnGrise = !imprimable;
    lignes.Creer(ligne);
    blocsDeService[service] = {numeroBloc, imprimable};
  }

  for (uint32_t numero : sousServices) {
    const TypeAffichageService affiche = services.Donnees(numero);
    const auto trouve = blocsDeService.find(affiche.NumeroServicePere);
    // The parent was left out or not listed, so there is no block to join.
    if (trouve == blocsDeService.end()) continue;
    const uint32_t service = affiche.NumeroService;
    const TypeService& donnees = FServices.Donnees(service);
    // Tested with the sub-service's subject coefficient, not with the general coefficient used for
    // the parent.
    const bool imprimable = Imprimable(service, FImpression.GetOptionsImpressionServiceBulletin(1),
                                       AvecAppreciation(service), affiche.CoefficientMatiere);
    // A copy, written back at the end of the iteration even when no line is added: the teachers of
    // a sub-service that is not printed still count in the block.
    TypeAffichageBulletin bloc = blocs.Donnees(trouve->second.Bloc);
    const TypeService& pere = FServices.Donnees(bloc.NoService);
    // Another teacher than the parent's, or an attachment to a service, makes it a block with
    // several teachers. A teacher's rank is added once, however many sub-services he has.
    if (donnees.NumeroProfesseur != pere.NumeroProfesseur ||
        donnees.IdentServiceRattachement != 0) {
      bloc.CeSontDesSousServicesDePlusieursEnseignants = true;
      if (std::find(bloc.TableauDesProfs.begin(), bloc.TableauDesProfs.end(),
                    affiche.RangProfesseur) == bloc.TableauDesProfs.end())
        bloc.TableauDesProfs.push_back(affiche.RangProfesseur);
    }
    // Outside blank mode a sub-service needs its parent to be printable as well as itself.
    if (FBlanc || (trouve->second.Imprimable && imprimable)) {
      TypeServiceNotation ligne;
      ligne.NumeroAffichageBulletin = trouve->second.Bloc;
      ligne.NumeroAffichageService = numero;
      ligne.EstSousService = donnees.GenreService == GS_SousMatiere;
      // The same rank serves for the order in the block and for display. SecondePasse takes order
      // 0 for the main line.
      ligne.Ordre = ligne.Rang =
          ligne.EstSousService ? affiche.RangSousMatiere : affiche.RangMatiere;
      ligne.NoProfesseur = donnees.NumeroProfesseur;
      ligne.NumeroService = service;
      ligne.RangRegroupement = bloc.RangRegroupement;
      ligne.Coeff = affiche.CoefficientMatiere;
      // A sub-service is averaged on its own, without sub-services, points or credits.
      Moyennes(ligne, service, false, false, false);
      ligne.EstEnGrise = !(trouve->second.Imprimable && imprimable);
      lignes.Creer(ligne);
      ++bloc.NbSousServices;
      // Copied from the parent only when a line is really added. A block without sub-service lines
      // thus keeps showing its subject average and loads its appraisals on the main line.
      bloc.AffichageMoyenneMatiere = pere.AvecMoyenneMatiere;
      bloc.AvecAppreciationSousService = pere.AppreciationParSousService;
    }
    blocs.Modifier(trouve->second.Bloc, bloc);
  }

  // Kept out of the loops above because a block's height depends on all its sub-services.
  for (const auto& [service, bloc] : blocsDeService) SecondePasse(bloc.Bloc);
  LibererAffichageServices(false);
}

}  // namespace

void ConstruireLignesBulletin(TBaseXiMrv& ABase, const TypeBulletin& AModele, uint32_t APeriode,
                              bool ABlanc, const TDroitsUtilisateurBulletin& AUtilisateur,
                              TCacheMoyennesClasse* ACacheMoyennes,
                              TCacheAffichageServices* ACacheServices) {
  // Leaves without building a line or reporting anything when the display info, one of its two
  // tables or the calculation queries are missing. The constructor of TConstructionLignes relies
  // on this test.
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableAffichageBulletin || !infos->TableServiceNotation ||
      !ABase.Requetes<TRequetesCalculMoyenne>())
    return;
  // This save nests inside the one held by the card builders, whose selected class, pupil and
  // period are therefore in place again when the function returns.
  const TRestaurerTablesBase restaurer(ABase);
  // Used when the caller shares no cache; declared before the construction object, which keeps a
  // reference to it.
  TCacheMoyennesClasse propre;
  TConstructionLignes(ABase, AModele, APeriode, ABlanc, AUtilisateur,
                      ACacheMoyennes ? *ACacheMoyennes : propre, ACacheServices)
      .Construire();
}

namespace {

// The header settings of a card, from its template.
void RemplirEntete(TBaseXiMrv& ABase, TypeInfosAffichageBulletin& AInfos,
                   const TypeBulletin& AModele, TypeOrigineCreationPeriodeNotation AOrigine,
                   bool AGestionECTS, uint32_t APeriode) {
  // Counts the titles marked as shown between two iterators.
  const auto compter = [](auto ADebut, auto AFin) {
    uint32_t nombre = 0;
    for (auto i = ADebut; i != AFin; ++i) nombre += i->Affiche ? 1 : 0;
    return nombre;
  };
  const auto& generales = AModele.AppreciationsGenerales;
  // Entries are reached by number through a cast to the enumeration. The counts below split them:
  // 0, 1, 2 and 7 are general appraisals, 3, 4 and 5 are comments, and 6 goes with school life.
  const auto generale = [&generales](uint32_t AEntree) {
    return generales[static_cast<TypeAppreciationGenerale>(AEntree)];
  };
  // Capped at 3 like the columns of the lines. Example: a template announcing 5 appraisals has its
  // first 3 examined, and those marked as shown are counted.
  AInfos.NbAppreciationsAffichees =
      compter(AModele.Appreciations.begin(),
              AModele.Appreciations.begin() + std::min<uint32_t>(AModele.NombreAppreciations, 3));
  AInfos.NbAppreGeneralesAffichees = 0;
  for (uint32_t entree : {0u, 1u, 2u, 7u})
    AInfos.NbAppreGeneralesAffichees += generale(entree).Affiche;
  AInfos.NbCommentairesAffiches = 0;
  for (uint32_t entree : {3u, 4u, 5u}) AInfos.NbCommentairesAffiches += generale(entree).Affiche;
  AInfos.NbOrientationsAffichees = 0;
  for (uint32_t j = 0; j < KIntitulesOrientations.size(); ++j) {
    // A kind shows only on the periods where it is given.
    const auto genre = static_cast<TypeGenreOrientation>(j);
    // Both the template and the period must allow the kind; a hidden kind keeps its title in the
    // table, with its flag off.
    const bool affiche =
        AModele.OrientationVisible[genre] &&
        TableDeBase<TXiPeriodeNotation>(ABase).EstPeriodeDOrientation(APeriode, genre);
    AInfos.InfoOrientations[j] = {KIntitulesOrientations[j], affiche};
    AInfos.NbOrientationsAffichees += affiche ? 1 : 0;
  }
  AInfos.AffichageResponsable = AModele.AfficherResponsable;
  AInfos.AffichageEffectif = AModele.AfficherEffectif;
  AInfos.AffichageMEF = AModele.AfficherMEF;
  AInfos.AffichageRegime = AModele.AfficherRegime;
  AInfos.AffichageNoNational = AModele.AfficherNoNational;
  AInfos.AffichageRedoublant = AModele.AfficherRedoublant;
  AInfos.AffichageEtabPrecedent = AModele.AfficherEtabPrecedent;
  AInfos.AffichageNaissance = AModele.AfficherNaissance;
  AInfos.AffichageEnTete = AModele.AfficherEnTete;
  AInfos.InfoOrientationPortrait = AModele.OrientationPortrait;
  AInfos.AffichageProfPrincipal = AModele.AfficherProfPrincipal;
  AInfos.AffichageDateDuJour = AModele.AfficherDateDuJour;
  // The date appears for the predefined periods from the first trimester to the annual one. The
  // test compares enumeration values, so it depends on the order in which they are declared.
  AInfos.AffichageDateConseil = AModele.AfficherDateConseil && AOrigine >= OCPN_Pre_Trimestre1 &&
                                AOrigine <= OCPN_Pre_Annuelle;
  AInfos.AffichageAbsencesVS = AModele.AfficherAbsences_Pied;
  AInfos.AffichageRetardsVS = AModele.AfficherRetards_Pied;
  AInfos.AffichagePunitions = AModele.ParamAffPunitions.AfficherTotal;
  AInfos.AffichageSanctions = AModele.ParamAffSanctions.AfficherTotal;
  AInfos.AffichageCoursManques = AModele.AfficherHCoursManquees_Pied;
  AInfos.AffichagePrecisionAbsence = AModele.AfficherAbsencesInjustifiees_Pied;
  // True when unjustified absences are shown without the absences themselves.
  AInfos.NAffichagerQuePrecisionAbsence =
      AModele.AfficherAbsencesInjustifiees_Pied && !AModele.AfficherAbsences_Pied;
  // The block also appears when none of the counters is shown but the school-life entry, number 6,
  // is.
  AInfos.AffichageVieScolaire = VieScolaireAuPied(AModele) || generale(6).Affiche;
  // The template and the print settings must both ask for it.
  AInfos.AffichageBlocMoyGenerales =
      AModele.AfficherMoyenneGenerale &&
      ParametresDeBase<TParametresImpression>(ABase).GetImprimerMoyenneGenerale();
  AInfos.AffichageMoyenneAnnuelle = AModele.AfficherMoyenneAnnuelle;
  AInfos.AffichageClassementEleve = AModele.AfficherClassementEleve;
  AInfos.InfoNomSignataire = AModele.NomSignataire;
  AInfos.InfoNomEntete = AModele.NomEntete;
  AInfos.AffichagePhotoEleve = AModele.AfficherPhotoEleve;
  AInfos.AffichageNbTotalPointsEleve = AModele.AfficherNbPointsEleve;
  // The total follows the configuration as well as the template, while AffichageECTSEleve below
  // follows the template alone.
  AInfos.AffichageNbTotalECTSEleve = AGestionECTS && AModele.AfficherECTS;
  AInfos.AffichageUniquementECTS =
      AModele.AfficherECTS && !AModele.AfficherMoyenneEleve && !AModele.AfficherNbPointsEleve;
  AInfos.AffichageECTSEleve = AModele.AfficherECTS;
  AInfos.InfosEvolution = AModele.EvolutionEleve;
  // Places beyond the template's number receive an empty title, because the info is shared between
  // cards and would otherwise keep the title of the previous one.
  for (uint32_t i = 0; i < 3; ++i)
    AInfos.InfoAppreciations[i] =
        i < AModele.NombreAppreciations ? AModele.Appreciations[i] : TypeIntituleBulletin{};
  for (uint32_t i = 0; i < 8; ++i) AInfos.InfoAppreciationsGenerales[i] = generale(i);
  AInfos.AffichageOrientationComplete = AModele.AfficherOrientationComplete;
  // A certificate that is not shown is emptied rather than copied with its flag off.
  // RestreindreSelonUtilisateur then reads these flags to decide what can be entered.
  AInfos.InfoSecurite = AModele.ASSR.Affiche ? AModele.ASSR : TypeIntituleBulletin{};
  AInfos.InfoB2I = AModele.B2I.Affiche ? AModele.B2I : TypeIntituleBulletin{};
  AInfos.InfoAFPS = AModele.AFPS.Affiche ? AModele.AFPS : TypeIntituleBulletin{};
  AInfos.AffichageDesCompetences = AModele.AffichageCompetence;
  AInfos.AffichageSujetStage = AModele.AfficherInfosGeneralesStages;
  AInfos.AffichageEntreprise = AModele.AfficherEntrepriseStage;
  AInfos.AffichageAppreciationProf = AModele.AfficherAppreciationsProfReferents;
  AInfos.AffichageAppreciationMDS = AModele.AfficherAppreciationsMDS;
}

// What the template shows that the web user may not see, and the certificates he may enter.
void RestreindreSelonUtilisateur(TypeInfosAffichageBulletin& AInfos,
                                 const TDroitsUtilisateurBulletin& AUtilisateur, uint32_t AClasse) {
  // Has to run after RemplirEntete, which sets these flags from the template and would switch them
  // on again.
  if (!AUtilisateur.VoitVieScolaire(AClasse))
    AInfos.AffichageAbsencesVS = AInfos.AffichageRetardsVS = AInfos.AffichagePunitions =
        AInfos.AffichageSanctions = AInfos.AffichagePrecisionAbsence =
            AInfos.NAffichagerQuePrecisionAbsence = AInfos.AffichageCoursManques = false;
  const bool certificats = AUtilisateur.PeutSaisirCertificats(AClasse);
  // A certificate can be entered only if it is shown on the card and the user holds the right for
  // the class.
  AInfos.ASSREditable = AInfos.InfoSecurite.Affiche && certificats;
  AInfos.AFPSEditable = AInfos.InfoAFPS.Affiche && certificats;
}

}  // namespace

// Returns false when there is no current display info or when the class has no existing template
// for the period, and true once the card is built. The period is not a parameter: it is the
// current one of the notation context.
bool ConstruireBulletinEleve(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse, bool AAvecNotes,
                             bool AModeConseil, const TDroitsUtilisateurBulletin& AUtilisateur,
                             TCacheMoyennesClasse* ACacheMoyennes,
                             TCacheAffichageServices* ACacheServices) {
  // The rights are adjusted to council mode once, and this copy is used for the rest of the card.
  const TDroitsUtilisateurBulletin utilisateur = AUtilisateur.EnMode(AModeConseil);
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos) return false;
  const uint32_t periode = TContexteNotation::Instance().NumeroPeriodeNotationCourante;
  const TRestaurerTablesBase restaurer(ABase);
  TableDeBase<TXiClasse>(ABase).Courant().Acceder(AClasse);
  TableDeBase<TXiEleve>(ABase).Courant().Acceder(AEleve);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  periodes.Courant().Acceder(periode);
  // Comes before the lines, since ConstruireLignesBulletin leaves when the display tables are
  // absent.
  CreerTablesBulletin();

  auto& bulletins = TableDeBase<TXiBulletin>(ABase);
  const uint32_t numeroModele =
      TableDeBase<TXiRelationPeriodeNotationClasse>(ABase).GetBulletin(AClasse, periode);
  if (!bulletins.ArticleExiste(numeroModele)) return false;
  // Copied, so the template used does not depend on later moves in the table.
  const TypeBulletin modele = bulletins.Donnees(numeroModele);
  const TypeOrigineCreationPeriodeNotation origine =
      periodes.ArticleOuDefaut(periode).OrigineCreation;

  // The class, scheme, pupil and kind of card are read from the shared info when the lines are
  // built, so they are set first.
  infos->NumeroClasseBulletin = AClasse;
  infos->GenreNotation = TableDeBase<TXiClasse>(ABase).GenreNotation(AClasse);
  CalculerCoefficientsPeriode(ABase, AClasse, periode);
  infos->NumeroEleveBulletin = AEleve;
  infos->AffichageBulletinClasse = false;

  // The info outlives the card: without this reset, a template without school life or a period
  // without dates would show the previous card's counters.
  infos->TotalDjAjustees = infos->TotalDjNonRecevables = 0;
  infos->NbRetards = infos->DureeCoursManques = infos->NbPunitions = infos->NbSanctions = 0;
  if (VieScolaireAuPied(modele)) {
    TDateTime debut = 0, fin = 0;
    DatesPeriodePourClasse(ABase, periode, AClasse, debut, fin);
    // Without both dates there is no interval to count over, and the counters stay at zero.
    if (debut != 0 && fin != 0) {
      TCompteursAbsencesBulletin compteurs(ABase);
      infos->TotalDjAjustees = compteurs.DemiJourneesAbsenceEleve(AEleve, 3, 3, debut, fin);
      // Unjustified half-days are the total less the justified ones, held at 0 or above. Example:
      // 6 in total and 4.5 justified give 1.5, while 2 and 3 give 0.
      if (modele.AfficherAbsencesInjustifiees_Pied)
        infos->TotalDjNonRecevables =
            std::max(0.0F, infos->TotalDjAjustees -
                               compteurs.DemiJourneesJustifieesEleve(AEleve, debut, fin));
      infos->NbRetards =
          static_cast<uint32_t>(std::max(0, compteurs.NombreRetardsEleve(AEleve, debut, fin)));
      if (modele.AfficherHCoursManquees_Pied)
        infos->DureeCoursManques =
            static_cast<uint32_t>(std::max(0, compteurs.CoursManquesEleve(AEleve, debut, fin)));
      // The pupil is current.
      infos->NbPunitions =
          static_cast<uint32_t>(std::max(0, NombrePunitionsEleveCourantEntre(debut, fin)));
      infos->NbSanctions =
          static_cast<uint32_t>(std::max(0, NombreSanctionsEleve(ABase, debut, fin)));
    }
  }

  const bool gestionECTS = ParametresDeBase<TParametresConfiguration>(ABase).GetGestionECTS();
  infos->PourImpression = AAvecNotes;
  infos->ColonnesAffichees = ColonnesAfficheesBulletin(modele, false, origine, gestionECTS);
  infos->MasquerAutresAppreciations = utilisateur.MasquerAutresAppreciations(AClasse);

  RemplirEntete(ABase, *infos, modele, origine, gestionECTS, periode);
  // Follows RemplirEntete, so that the user's rights have the last word over the template.
  RestreindreSelonUtilisateur(*infos, utilisateur, AClasse);

  TCacheMoyennesClasse propre;
  // One cache serves the lines and the general averages, so passes over the class made for the
  // former are available to the latter.
  TCacheMoyennesClasse& cache = ACacheMoyennes ? *ACacheMoyennes : propre;
  // The flag is inverted: a card without notes is a blank one.
  ConstruireLignesBulletin(ABase, modele, periode, !AAvecNotes, utilisateur, &cache,
                           ACacheServices);
  CalculerMoyennesGenerales(ABase, periode, &cache);
  RenumeroterRegroupements();
  CreerAppreciationsGenerales(ABase, periode,
                              utilisateur.PeutSaisirAppreciationGenerale(periode, AClasse, AEleve));
  // Drops a photo left in the shared info by an earlier card.
  infos->BmpPhotoEleve.reset();
  return true;
}

void ConstruireBulletinClasse(TBaseXiMrv& ABase, uint32_t AClasse, bool AAvecNotes,
                              bool AModeConseil, const TDroitsUtilisateurBulletin& AUtilisateur,
                              TCacheMoyennesClasse* ACacheMoyennes,
                              TCacheAffichageServices* ACacheServices) {
  const TDroitsUtilisateurBulletin utilisateur = AUtilisateur.EnMode(AModeConseil);
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos) return;
  const uint32_t periode = TContexteNotation::Instance().NumeroPeriodeNotationCourante;
  const TRestaurerTablesBase restaurer(ABase);
  TableDeBase<TXiClasse>(ABase).Courant().Acceder(AClasse);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  periodes.Courant().Acceder(periode);
  CreerTablesBulletin();

  auto& bulletins = TableDeBase<TXiBulletin>(ABase);
  uint32_t numeroModele =
      TableDeBase<TXiRelationPeriodeNotationClasse>(ABase).GetBulletin(AClasse, periode);
  // Unlike a pupil's card, a class card is built even without a template of its own: it takes the
  // first one in the table, and a default one if the table is empty.
  if (!bulletins.ArticleExiste(numeroModele))
    numeroModele = bulletins.NombreArticles() > 0 ? bulletins.ListeNumeros().GetVal(0) : 0;
  const TypeBulletin modele = bulletins.ArticleOuDefaut(numeroModele);
  const TypeOrigineCreationPeriodeNotation origine =
      periodes.ArticleOuDefaut(periode).OrigineCreation;

  infos->NumeroClasseBulletin = AClasse;
  // Pupil 0 and the class flag switch the lines to class figures and class appraisals.
  infos->NumeroEleveBulletin = 0;
  infos->AffichageBulletinClasse = true;
  infos->GenreNotation = TableDeBase<TXiClasse>(ABase).GenreNotation(AClasse);
  CalculerCoefficientsPeriode(ABase, AClasse, periode);

  // Punishments and sanctions are not counted for a class and stay at zero.
  infos->TotalDjAjustees = infos->TotalDjNonRecevables = 0;
  infos->NbRetards = infos->DureeCoursManques = infos->NbPunitions = infos->NbSanctions = 0;
  const TypeAffichageAbsencePourBulletinClasse& absences = modele.AffichageAbsenceBulletinClasse;
  // The class has its own absence settings in the template; the foot settings of the pupil's card
  // do not decide the counting here.
  if (absences.AfficherAbsences || absences.PreciserAbsencesInjustifiees ||
      absences.AfficherUniquementInjustifiees || absences.AfficherRetards) {
    TDateTime debut = 0, fin = 0;
    DatesPeriodePourClasse(ABase, periode, AClasse, debut, fin);
    if (debut != 0 && fin != 0) {
      TCompteursAbsencesBulletin compteurs(ABase);
      infos->TotalDjAjustees = compteurs.DemiJourneesAbsenceClasse(AClasse, false, debut, fin);
      // The second count is taken off the first and the result is held at 0 or above. Example: 40
      // half-days and a second count of 31.5 give 8.5.
      infos->TotalDjNonRecevables =
          std::max(0.0F, infos->TotalDjAjustees -
                             compteurs.DemiJourneesAbsenceClasse(AClasse, true, debut, fin));
      infos->NbRetards =
          static_cast<uint32_t>(std::max(0, compteurs.NombreRetardsClasse(AClasse, debut, fin)));
      infos->DureeCoursManques =
          static_cast<uint32_t>(std::max(0, compteurs.CoursManquesClasse(AClasse, debut, fin)));
    }
  }

  const bool gestionECTS = ParametresDeBase<TParametresConfiguration>(ABase).GetGestionECTS();
  infos->PourImpression = AAvecNotes;
  infos->ColonnesAffichees = ColonnesAfficheesBulletin(modele, true, origine, gestionECTS);
  infos->MasquerAutresAppreciations = utilisateur.MasquerAutresAppreciations(AClasse);
  RemplirEntete(ABase, *infos, modele, origine, gestionECTS, periode);
  RestreindreSelonUtilisateur(*infos, utilisateur, AClasse);
  // A blank card skips this and keeps the titles and counts taken from the template.
  if (AAvecNotes) {
    // A class card carries the class's appraisals, not the pupils'.
    infos->NbAppreciationsAffichees = infos->NbAppreGeneralesAffichees = 1;
    infos->NbCommentairesAffiches = infos->NbOrientationsAffichees = 0;
    infos->InfoAppreciations[0] = {"Appréciations générales de la classe", true};
    infos->InfoAppreciationsGenerales[0] = modele.AppreciationProfPrincipal;
  }
  // These switches come after RemplirEntete, which copied them from the template; what describes a
  // single pupil is turned off here.
  infos->AffichageMEF = infos->AffichageRegime = infos->AffichageNoNational = false;
  infos->AffichageRedoublant = infos->AffichageEtabPrecedent = infos->AffichageNaissance = false;
  infos->AffichagePunitions = infos->AffichageSanctions = false;
  infos->AffichageMoyenneAnnuelle = infos->AffichageClassementEleve = false;
  infos->AffichagePhotoEleve = false;
  // Replaces the value computed from the template's full list of school-life figures: for a class,
  // absences or late arrivals alone bring the block up.
  infos->AffichageVieScolaire = modele.AfficherAbsences_Pied || modele.AfficherRetards_Pied;
  infos->InfosEvolution = {};

  TCacheMoyennesClasse propre;
  TCacheMoyennesClasse& cache = ACacheMoyennes ? *ACacheMoyennes : propre;
  ConstruireLignesBulletin(ABase, modele, periode, !AAvecNotes, utilisateur, &cache,
                           ACacheServices);
  TypeNote brute = 0, hyper = 0, nette = 0;
  int32_t rang = 0;
  // As for the lines, pupil 0 asks for the class's own average, and no table of notes is
  // requested.
  cache.GeneralesClasse(ABase, AClasse, 0, false, 0).Donner(0, nullptr, rang, hyper, nette, brute);
  // The class's general average goes in the pupil's place, as the lines do with theirs, and the
  // class's place is left without a value so that it does not show twice.
  infos->MoyenneGeneraleNetteEleve = nette;
  infos->MoyenneGeneraleNetteClasse = KNoteSansValeur;
  RenumeroterRegroupements();
  // The right is asked for pupil 0, meaning the class as a whole.
  CreerAppreciationsGenerales(ABase, periode,
                              utilisateur.PeutSaisirAppreciationGenerale(periode, AClasse, 0));
}

}  // namespace calvane
