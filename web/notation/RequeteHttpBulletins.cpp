/*
 * Builds the report card page of one pupil for one period. PreparerPageBulletin gathers the pupil,
 * the class, the period and the template, and the template's switches then decide what each part
 * of the reply holds. The display settings are filled in full first, because the services and the
 * general part both work from them. AvantPublication stands between those settings and the first
 * node written here, so a card held back stops there. The text on computer skills, the
 * orientations and the competence levels each have a method of their own, which reads the tables
 * afresh.
 */
#include "web/notation/RequeteHttpBulletins.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/bulletin/UtilitaireHttpBulletin.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

// The two family stages share one label. A genre without a case of its own, CO_Aucune among them,
// reads as no orientation.
const char* LibelleGenreOrientation(TypeGenreOrientation AGenre) {
  switch (AGenre) {
    case CO_DemandeFamilleT2:
    case CO_DemandeFamilleT3:
      return "Demande de la famille";
    case CO_AvisConseil:
      return "Proposition du conseil de classe";
    case CO_DecisionConseil:
      return "Décision du chef d'établissement";
    case CO_DecisionDefinitive:
      return "Décision définitive";
    case CO_OrientationEffective:
      return "Orientation effective";
    default:
      return "Aucune orientation";
  }
}

// The template's competence switch of the pillar's kind; none for a pillar of no known kind.
std::optional<TypePilierDeCompetenceEnGenre> GenrePilierBulletin(TXiPilierDeCompetence& APiliers,
                                                                 uint32_t APilier) {
  // The first test that holds wins. Creation by a user is tried last, so a pillar of a known kind
  // keeps that kind even when a user made it. Mathematics and scientific culture answer to the
  // same switch.
  if (APiliers.EstPilierLANGFRANC(APilier)) return PC_Languefrancaise;
  if (APiliers.EstPilierLVEA2(APilier)) return PC_Languevivanteetrangere;
  if (APiliers.EstPilierMATH(APilier) || APiliers.EstPilierCSCT(APilier))
    return PC_Mathematiqueetculturescientique;
  if (APiliers.EstPilierINFCOM(APilier)) return PC_Informationetcommunication;
  if (APiliers.EstPilierHUMAN(APilier)) return PC_Culturehumaniste;
  if (APiliers.EstPilierCIVIQ(APilier)) return PC_Socialeetcivique;
  if (APiliers.EstPilierAUTOINI(APilier)) return PC_Autonomieetinitiative;
  if (APiliers.Donnees(APilier).OrigineCreation == OCPIL_Utilisateur)
    return PC_CompetencesPersonnalisees;
  return std::nullopt;
}

// The council's opinion as the printed report card writes it.
const char* LibelleAvisOrientation(TypeAvisOrientation AAvis) {
  // An opinion without a case gives an empty label, which AjouterOrientations drops instead of
  // adding a bare dash.
  switch (AAvis) {
    case AVO_Favorable:
      return "Favorable";
    case AVO_Reserve:
      return "Réservé";
    case AVO_Defavorable:
      return "Défavorable";
    case AVO_TresFavorable:
      return "Très favorable";
    default:
      return "";
  }
}

}  // namespace

namespace {

using N = TXmlNoeudsReponse;

constexpr const char* KBulletinPasEncorePublie = "Le bulletin sera publié à partir du %0:s.";

}  // namespace

// Adds one piece for each level kept, as "result (level) " with the closing space. A level where
// nothing was reached still shows its name: "Acquis" at "Palier 2" gives "Acquis (Palier 2) ", and
// no result at "Palier 3" then adds " (Palier 3) ".
std::string TRequeteHttpBulletins::TexteB2I(uint32_t AEleve, uint32_t AClasse) const {
  TBaseXiMrv& base = BaseXi();
  auto& paliers = TableDeBase<TXiPalier>(base);
  auto& classesPiliers = TableDeBase<TXiRelationClassePilierDeCompetence>(base);
  auto& elevesPiliers = TableDeBase<TXiRelationElevePilierDeCompetence>(base);
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(base);
  const uint32_t pilier = TableDeBase<TXiPilierDeCompetence>(base).PilierINFCOM();
  std::string texte;
  // Each level the class works on, with what the pupil reached there in computer skills.
  for (const uint32_t palier : paliers.ListerPaliersParOrdre()) {
    if (classesPiliers.ListerRelationsDeLaClasseAuPalier(AClasse, palier).empty()) continue;
    std::string acquisition;
    // A pillar number of 0 skips the search, and the level is then printed without a result.
    if (pilier != 0)
      for (const uint32_t resultat :
           elevesPiliers.ListerRelationsDeLEleveDuPilierAuPalier(AEleve, pilier, palier))
        if (const uint32_t niveau = elevesPiliers.GetNiveauDAcquisition(resultat);
            niveaux.ArticleExiste(niveau)) {
          // The first row with a known acquisition level wins; rows without one are passed over.
          acquisition = niveaux.Donnees(niveau).Libelle;
          break;
        }
    texte += acquisition + " (" + paliers.Donnees(palier).Libelle + ") ";
  }
  return texte;
}

void TRequeteHttpBulletins::Traiter(TParametresHttpConsultation& AParametres) {
  TPageBulletin page;
  // A false result ends the request before this method writes anything. The template is used below
  // by reference, so page must stay alive and unchanged until the end.
  if (!PreparerPageBulletin(AParametres, page)) return;
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const bool professeur = espace == Espace_Professeur;
  const uint32_t eleve = page.Eleve;
  const uint32_t classe = page.Classe;
  const uint32_t periode = page.Periode;
  const uint32_t utilisateur = page.Utilisateur;
  const uint32_t relation = page.Relation;
  const uint32_t numeroBulletin = page.NumeroBulletin;
  const TypeBulletin& bulletin = page.Bulletin;
  const TNoeudXml& reponse = AParametres.FNoeud;
  auto& relationsClasse = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  const int32_t predefinie = TableDeBase<TXiPeriodeNotation>(base).IndicePeriodePredefinie(periode);
  TypeParametresAffichageMaquette affichage;
  affichage.PourEleve = true;
  affichage.AvecBulletin_VolumeHoraire = bulletin.AfficherVolumeHoraire;
  affichage.AvecBulletin_Coefficient = bulletin.AfficherCoefficient;
  affichage.AvecBulletin_NombreDevoirs = bulletin.AfficherNombreDevoirs;
  affichage.AvecBulletin_ClassementEleve = bulletin.AfficherClassementEleve;
  affichage.AvecBulletin_NombrePointsEleve = bulletin.AfficherNbPointsEleve;
  affichage.AvecBulletin_MoyenneEleve = bulletin.AfficherMoyenneEleve;
  affichage.AvecBulletin_MoyenneClasse = bulletin.AfficherMoyenneClasse;
  affichage.AvecBulletin_MoyenneInfEtSup = bulletin.AfficherMoyenneInfSup;
  affichage.AvecBulletin_ECTS = bulletin.AfficherECTS;
  affichage.AvecMoyenneGenerale = bulletin.AfficherMoyenneGenerale;
  // The second and third terms and the second semester compare with the period before; the
  // third term and the second semester close the year.
  affichage.AvecBulletin_Evolution =
      bulletin.EvolutionEleve.Affiche && (predefinie == 1 || predefinie == 2 || predefinie == 4);
  // On the third term (index 2) both the comparison and the yearly average can show; on the second
  // term (index 1) only the comparison can.
  affichage.AvecBulletin_MoyenneAnnuelle =
      bulletin.AfficherMoyenneAnnuelle && (predefinie == 2 || predefinie == 4);
  // With 0 periods to recall, the column is dropped even if the template asks for it; otherwise
  // the same count tells how many averages there are.
  const uint32_t rappels = NombreMoyennesPeriodesARappeler(classe);
  affichage.AvecBulletin_MoyennePeriode = bulletin.AfficherRappelMoyenne && rappels != 0;
  affichage.AvecAppreciationBulletin = true;
  // The range stays 1 to 3 whatever the template shows, while the count below grows only for shown
  // appraisals: with the first and third shown, it goes up by 2.
  affichage.DebAppreciation = 1;
  affichage.FinAppreciation = 3;
  for (const TypeIntituleBulletin& appreciation : bulletin.Appreciations)
    if (appreciation.Affiche) ++affichage.NombreAppreciations;
  affichage.NombreMoyennesPeriodes = rappels;
  // Must stay ahead of the nodes below: a true result ends the request, so none of the pupil's
  // services, appraisals or absences are written for a card held back.
  if (AvantPublication(AParametres, page, KBulletinPasEncorePublie)) return;

  if (xml.FClasse) N::CreerNoeudArticle(*xml.FClasse, reponse, "Classe", classe);
  AjouterParametresAffichage(reponse, numeroBulletin, classe, affichage);
  AjouterServices(N::CreerNoeud(reponse, "ListeServices"), eleve, page.Impression, affichage, 0,
                  espace, periode, utilisateur, numeroBulletin, classe);

  // The general appraisals: the pupil's period record, then the template's slots 7, 1 to 6.
  const TNoeudXml generales = N::CreerNoeud(reponse, "ListeAppreciations");
  // The right to enter is asked only in the teachers' space; in the others the flag is false
  // without a call.
  N::CreerBoolean(generales, "Editable",
                  professeur && PeutSaisirAppreciationGenerale(utilisateur, classe));
  // Only teachers are told whether the council's appraisals are closed; a class without settings
  // for the period counts as not closed.
  if (professeur)
    N::CreerBoolean(generales, "Cloture",
                    relation != 0 && relationsClasse.Donnees(relation).AppConseilCloturee);
  auto& appreciations = TableDeBase<TXiAppreciation>(base);
  const TXmlUtilitaireLibelle<TXiAppreciation, &TypeAppreciation::Intitule> utilitaireAppreciation(
      appreciations, xml);
  const auto& slots = bulletin.AppreciationsGenerales;
  // The mention is kept on the pupil's period record, not among the appraisals, so it is read
  // apart and sent under number 8, which the loop further down leaves free.
  if (slots[AG_Mention].Affiche) {
    auto& fiches = TableDeBase<TXiRelationPeriodeNotationEleve>(base);
    // Stays 0 when no record fits, which gives an empty node; if several fit, the last one read is
    // kept.
    uint32_t fiche = 0;
    for (const uint32_t numero : fiches)
      if (fiches.Donnees(numero).NumeroEleve == eleve &&
          fiches.Donnees(numero).NumeroPeriodeNotation == periode)
        fiche = numero;
    const TXmlUtilitaireLibelle<TXiRelationPeriodeNotationEleve,
                                &TypeRelationPeriodeNotationEleve::Commentaire>
        utilitaireFiche(fiches, xml);
    const TNoeudXml noeud =
        fiche != 0 ? N::CreerNoeudArticle(utilitaireFiche, generales, "Appreciation", fiche, 8)
                   : N::CreerNoeud(generales, "Appreciation", 8);
    N::CreerString(noeud, "Intitule", slots[AG_Mention].IntituleBulletin);
  }
  // The order of this list is the order of the nodes in the reply. Slot n reads entry n - 1 of the
  // template, so slot 7, sent first, reads entry 6.
  for (const uint32_t slot : {7u, 1u, 2u, 3u, 4u, 5u, 6u}) {
    const TypeIntituleBulletin& intitule = slots[static_cast<TypeAppreciationGenerale>(slot - 1)];
    if (!intitule.Affiche) continue;
    const uint32_t appreciation =
        appreciations.ChercherAppreciation(eleve, classe, 0, periode, slot);
    // A shown slot with no appraisal still gets its node and title, so the page can tell it from a
    // hidden one.
    const TNoeudXml noeud = appreciation != 0
                                ? N::CreerNoeudArticle(utilitaireAppreciation, generales,
                                                       "Appreciation", appreciation, slot)
                                : N::CreerNoeud(generales, "Appreciation", slot);
    N::CreerString(noeud, "Intitule", intitule.IntituleBulletin);
  }

  // The mentions a council may give, in the reply's data.
  Utilitaires().Divers().AjouterMentions(AParametres.FJSONReponse);
  // The attestations the template shows, under its titles: computer skills, road safety, then
  // first aid.
  if (const auto* visuEleve = base.Requetes<TRequetesVisuEleve>()) {
    TNoeudXml attestations;
    auto attestation = [&](const TypeIntituleBulletin& AIntitule, const std::string& ATexte) {
      // Created at the first attestation, so a template that shows none of the three leaves no
      // empty list in the reply.
      if (!attestations) attestations = N::CreerNoeud(reponse, "ListeAttestations");
      TNoeudXml noeud = N::CreerNoeud(attestations, "Attestation");
      noeud.SetAttribut("L", AIntitule.IntituleBulletin);
      N::CreerString(noeud, "Intitule", ATexte);
    };
    if (bulletin.B2I.Affiche) attestation(bulletin.B2I, TexteB2I(eleve, classe));
    if (bulletin.ASSR.Affiche) attestation(bulletin.ASSR, visuEleve->AttestationsASSR(eleve));
    if (bulletin.AFPS.Affiche) attestation(bulletin.AFPS, visuEleve->AttestationPSC1(eleve));
  }
  if (bulletin.AfficherResponsable) N::CreerString(reponse, "Signataire", bulletin.NomSignataire);
  AjouterOrientations(reponse, eleve, classe, periode, bulletin);
  if (page.Mode == NotationParDefaut) AjouterPaliers(reponse, eleve, bulletin);
  TypeAbsencesPied pied;
  pied.Absences = bulletin.AfficherAbsences_Pied;
  pied.AbsencesInjustifiees = bulletin.AfficherAbsencesInjustifiees_Pied;
  pied.CoursManques = bulletin.AfficherHCoursManquees_Pied;
  pied.Retards = bulletin.AfficherRetards_Pied;
  pied.Punitions = bulletin.ParamAffPunitions.AfficherTotal;
  pied.Sanctions = bulletin.ParamAffSanctions.AfficherTotal;
  AjouterAbsences(reponse, eleve, pied, classe);
  AjouterGeneral(reponse, eleve, affichage, 0, numeroBulletin, classe);
  Utilitaires().Bulletin().AjouterListeStages(reponse, eleve, bulletin.AfficherAppreciationsMDS,
                                              bulletin.AfficherAppreciationsProfReferents,
                                              bulletin.AfficherEntrepriseStage,
                                              bulletin.AfficherInfosGeneralesStages, periode);
}

// Goes through the orientation genres in the order of their enumeration and keeps those that the
// template shows and that belong to the period. Each one kept gets a titled node with a text for
// each wish, or for the one decision, made of the orientation's label and the details the level's
// settings allow. An unknown class or level falls back to a default level, whose values then rule.
void TRequeteHttpBulletins::AjouterOrientations(const TNoeudXml& AReponse, uint32_t AEleve,
                                                uint32_t AClasse, uint32_t APeriode,
                                                const TypeBulletin& ABulletin) const {
  TBaseXiMrv& base = BaseXi();
  auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
  auto& choix = TableDeBase<TXiOrientationEleve>(base);
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& niveaux = TableDeBase<TXiNiveau>(base);
  const uint32_t numeroNiveau =
      classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).NumeroNiveau : 0;
  const TypeNiveau niveau =
      niveaux.ArticleExiste(numeroNiveau) ? niveaux.Donnees(numeroNiveau) : TypeNiveau{};
  const auto permis = [](uint8_t AOptions, uint8_t AOption) {
    // Option n is bit n: with AOptions at 5, binary 101, options 0 and 2 are allowed and option 1
    // is not.
    return (AOptions & (1u << AOption)) != 0;
  };
  TNoeudXml liste;
  // The genre's number also goes out as the node's number. A genre added between the two ends is
  // taken in by this loop and needs its label in LibelleGenreOrientation.
  for (int genre = CO_Aucune; genre <= CO_OrientationEffective; ++genre) {
    const auto genreOrientation = static_cast<TypeGenreOrientation>(genre);
    if (!ABulletin.OrientationVisible[genreOrientation] ||
        !periodes.EstPeriodeDOrientation(APeriode, genreOrientation))
      continue;
    // Created with the first genre kept, so a period without orientation leaves no list. A genre
    // kept but without any wish still has its titled node, with no Intitule in it.
    if (!liste) liste = N::CreerNoeud(AReponse, "ListeOrientations");
    TNoeudXml noeud = N::CreerNoeud(liste, "Orientation", genre);
    noeud.SetAttribut("L", LibelleGenreOrientation(genreOrientation));
    // A family's wishes of the second or third term, by the level's settings of that stage; a
    // decision, alone, by its own: the council's, or the later ones, which carry no opinion.
    const bool demande = genre == CO_DemandeFamilleT2 || genre == CO_DemandeFamilleT3;
    // Rests on the order of the enumeration: CO_DecisionConseil and each genre after it count as
    // final decisions.
    const bool decisionFinale = genre >= CO_DecisionConseil;
    // The wishes of the second term and the council's opinion read the first stage's settings; the
    // wishes of the third term and the other genres read the second's.
    const int etape = genre == CO_DemandeFamilleT2 || genre == CO_AvisConseil ? Etape1 : Etape2;
    const uint8_t options =
        demande ? niveau.OptionsDemandeFamille[etape] : niveau.OptionsDecisionOrientation[etape];
    // The floor at 0 matters because the count is unsigned: a setting of -1 would otherwise become
    // 4294967295 turns of the loop. A maximum of 0 shows no wish.
    const uint32_t nombre =
        demande ? static_cast<uint32_t>(std::max(0, niveau.NombreMaxDemandeFamille[etape])) : 1;
    // A wish's options and a decision's are two bit sets, each numbered by its own enumeration.
    const auto permisSelonGenre = [&](TypeOptionDemandeFamille AOptionDemande,
                                      TypeOptionDecisionOrientation AOptionDecision) {
      return permis(options, demande ? static_cast<uint8_t>(AOptionDemande)
                                     : static_cast<uint8_t>(AOptionDecision));
    };
    const bool avecSpecialite = permisSelonGenre(ODF_AvecSpecialite, ODO_AvecSpecialite);
    const bool avecOption = permisSelonGenre(ODF_AvecOptions, ODO_AvecOptions);
    const bool avecEtablissement =
        permisSelonGenre(ODF_AvecEtablissementDAccueil, ODO_AvecEtablissementDAcceuil);
    const bool avecCommentaire =
        permisSelonGenre(ODF_AvecCommentaireFamille, ODO_AvecCommentaireConseil);
    // These two options belong to the wishes' enumeration only. Testing demande first keeps their
    // numbers from being read in a decision's bit set, where the same bit has another meaning.
    const bool avecAvis = demande && permis(options, ODF_AvecAvisConseil);
    const bool avecAvisDetaille = demande && permis(options, ODF_AvecCommentaireCE);
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
      const uint32_t numero = choix.OrientationDEleve(AEleve, genreOrientation, rang);
      // A missing rank is passed over, not taken as the end: with wishes at ranks 1 and 3 of 3,
      // both are written.
      if (numero == 0) continue;
      const TypeOrientationEleve& voeu = choix.Donnees(numero);
      std::string intitule = choix.LibelleOrientation(numero);
      // Adds a text after a dash and ignores an empty one. With the options allowed, the label
      // "Seconde", the option "Latin" and the comment "à revoir" give "Seconde - Latin (à
      // revoir)".
      const auto detail = [&](const std::string& ATexte) {
        if (!ATexte.empty()) intitule += " - " + ATexte;
      };
      // A final decision names its speciality, option and school only when the template wants the
      // full orientation; the other genres need only the level's settings. The comment below is
      // outside this test, so a short decision can still carry it.
      if (ABulletin.AfficherOrientationComplete || !decisionFinale) {
        auto& specialites = TableDeBase<TXiSpecialite>(base);
        auto& etablissements = TableDeBase<TXiEtablissement>(base);
        if (avecSpecialite && specialites.ArticleExiste(voeu.NumeroSpecialite))
          detail(specialites.Donnees(voeu.NumeroSpecialite).Libelle);
        if (avecOption) detail(TableDeBase<TXiOption>(base).Libelle(voeu.NumeroOption));
        if (avecEtablissement && etablissements.ArticleExiste(voeu.NumeroEtablissement))
          detail(etablissements.Donnees(voeu.NumeroEtablissement).Nom);
      }
      if (avecCommentaire && !voeu.Commentaire.empty()) intitule += " (" + voeu.Commentaire + ")";
      if (avecAvis && voeu.AvisConseil != AVO_Aucun)
        detail(LibelleAvisOrientation(voeu.AvisConseil));
      if (avecAvisDetaille && !voeu.AvisDetaille.empty())
        intitule += " (" + voeu.AvisDetaille + ")";
      N::CreerString(noeud, "Intitule", intitule);
    }
  }
}

// Reads the pupil's results once and hangs each one under its level. The map serves only to find a
// level's node again and is not walked, so the levels come out in the order in which the results
// first reach them.
void TRequeteHttpBulletins::AjouterPaliers(const TNoeudXml& AReponse, uint32_t AEleve,
                                           const TypeBulletin& ABulletin) const {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  auto& resultats = TableDeBase<TXiRelationElevePilierDeCompetence>(base);
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(base);
  auto& paliers = TableDeBase<TXiPalier>(base);
  auto& brevets = TableDeBase<TXiInfosBrevetEleve>(base);
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(base);
  const TXmlUtilitaireLibelle<TXiPalier, &TypePalier::Libelle> utilitairePalier(paliers, xml);
  const TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle>
      utilitairePilier(piliers, xml);
  auto& services = TableDeBase<TXiService>(base);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  const TNoeudXml liste = N::CreerNoeud(AReponse, "ListePaliers");
  std::map<uint32_t, TNoeudXml> noeudsPaliers;
  for (const uint32_t resultat : resultats.ListerRelationsDeLEleve(AEleve)) {
    const TypeRelationElevePilierDeCompetence& ligne = resultats.Donnees(resultat);
    // Both rows must exist before they are read below; a result that points to a missing one is
    // left out.
    if (!piliers.ArticleExiste(ligne.NumeroPilierDeCompetence) ||
        !paliers.ArticleExiste(ligne.NumeroPalier))
      continue;
    // Of the foreign language, only the result the pupil's exam takes at that stage.
    if (piliers.EstPilierLVEA2(ligne.NumeroPilierDeCompetence) &&
        resultat != brevets.GetRelationElevePilier(AEleve, ligne.NumeroPalier))
      continue;
    // The first access to a level puts an empty node in the map. Holding it by reference matters:
    // the node created next is stored there, and the level's later results find it.
    TNoeudXml& palier = noeudsPaliers[ligne.NumeroPalier];
    if (!palier)
      palier = N::CreerNoeudArticle(utilitairePalier, liste, "Palier", ligne.NumeroPalier);
    const std::optional<TypePilierDeCompetenceEnGenre> genre =
        GenrePilierBulletin(piliers, ligne.NumeroPilierDeCompetence);
    // Comes after the level's node is made, so a level whose pillars are all hidden still goes
    // out, with no pillar in it.
    if (!genre || !ABulletin.AffichageCompetence.AfficherPilier[*genre]) continue;
    const TNoeudXml pilier =
        N::CreerNoeudArticle(utilitairePilier, palier, "Pilier", ligne.NumeroPilierDeCompetence, -1,
                             piliers.Donnees(ligne.NumeroPilierDeCompetence).Libelle,
                             piliers.Donnees(ligne.NumeroPilierDeCompetence).Ordre);
    if (services.ArticleExiste(ligne.NumeroService))
      N::CreerNoeudArticle(utilitaireService, pilier, "Service", ligne.NumeroService);
    const uint32_t niveau = ligne.NumeroNiveauDAcquisition;
    // The date is sent only for a level that counts as acquired, and 0 means no date; the pillar's
    // node stays in both cases.
    if (niveaux.EstAcquis(niveau) && ligne.Date != 0) N::CreerDateTime(pilier, "Date", ligne.Date);
  }
}

}  // namespace calvane
