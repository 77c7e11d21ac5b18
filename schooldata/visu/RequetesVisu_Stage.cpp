/*
 * Builds the display texts of internships and of their follow-ups. Most methods start from an
 * internship number, read its row and follow the numbers stored there to the session, historical
 * session or company; LibelleSuivi and LibelleCourrier start from a follow-up number instead.
 * Periods and the interrupted state come from the internship queries, which may be absent, so
 * Periodes and PeriodesDansAnnee check them before handing over to TextePeriodes. A missing
 * starting row ends in an empty text, not an error.
 */
#include "schooldata/visu/RequetesVisu_Stage.h"

#include <array>
#include <limits>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/formatage/UtilitaireFormatage.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/courriers/TableCP_LettreType.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// Read by position: entry 0 serves LibelleSuivi, entries 1 and 2 LibelleCourrier, entry 3
// TextePeriodes. A new text belongs at the end, or those indexes must follow.
constexpr std::array kTextesStageVisu{
    TChaineRessource{"RequetesVisu_Stage_Responsable", 99590, "responsable : "},
    TChaineRessource{"RequetesVisu_Stage_CourrierLibre", 99591,
                     "Courrier libre envoyé au(x) maître(s) de stage"},
    TChaineRessource{"RequetesVisu_Stage_LettreType", 99592,
                     "Lettre type \"%s\" envoyée au(x) maître(s) de stage"},
    TChaineRessource{"RequetesVisu_Stage_InterrompuLe", 99593, "Interrompu le"}};

// The appraisal of the first relation of the pair, in row order.
template <class X, class R>
std::string AppreciationDeRelationVisu(const X& ARelations, uint32_t AStage, uint32_t R::*AChamp,
                                       uint32_t ANumero, bool ASurUneLigne) {
  // A 0 must stop here: in the scan below it would match a relation whose own number is unset and
  // return someone else's appraisal.
  if (AStage == 0 || ANumero == 0) return {};
  for (uint32_t numero : ARelations.ListeNumeros()) {
    const R& relation = ARelations.Donnees(numero);
    // AChamp is a pointer to the member holding the tutor's or the teacher's number, which lets
    // one scan serve both relation tables. The scan is linear and stops at the first match, so a
    // duplicate of the pair is never reached, even when the first appraisal is empty.
    if (relation.NumeroStage != AStage || relation.*AChamp != ANumero) continue;
    return ASurUneLigne ? SurUneLigneVisu(relation.Appreciation) : relation.Appreciation;
  }
  return {};
}

}  // namespace

void EnregistrerRequetesVisu_Stage() {
  DeclarerChainesRessources(kTextesStageVisu);
}

std::string TRequetesVisuStage::LibelleSession(uint32_t AStage, int32_t ANombre) const {
  const TypeStage* stage = LigneVisu(FSources.Stages, AStage);
  if (!stage) return {};
  const TypeSessionDeStage* session = LigneVisu(FSources.Sessions, stage->NumeroSessionDeStage);
  std::string texte = session ? session->Libelle : std::string();
  // A count of 3 appends " (3)"; 0 and 1 append nothing, which is why LibelleSessionSelonAnnee
  // passes 0 to get the bare label.
  if (ANombre > 1) texte += Formater(" (%d)", {ANombre});
  return texte;
}

std::string TRequetesVisuStage::DateInterruption(uint32_t AStage, bool AAvecAnnee) const {
  return DateInterruptionFormat(AStage, TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee));
}

std::string TRequetesVisuStage::DateInterruptionFormat(uint32_t AStage,
                                                       std::string_view AFormat) const {
  const TypeStage* stage = LigneVisu(FSources.Stages, AStage);
  // A date of 0 or below means no interruption; the negated test also turns away NaN.
  if (!stage || !(stage->DateInterruption > 0)) return {};
  return FormaterDate(AFormat, stage->DateInterruption);
}

// Shared end of Periodes and PeriodesDansAnnee. RequetesStages is dereferenced without a test when
// AAvecInterruption is true, so a caller must have checked it, as both do.
std::string TRequetesVisuStage::TextePeriodes(uint32_t AStage,
                                              const TTableauIntervalDateTime& APeriodes,
                                              const char* ASeparateur, bool AAvecAnnee,
                                              bool AAvecInterruption) const {
  const std::string format = TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee);
  std::string texte;
  for (const TypeIntervalDateTime& periode : APeriodes) {
    // The separator goes in front of every period but the first, so two periods give "du … au …;
    // du … au …" with nothing trailing.
    if (!texte.empty()) texte += ASeparateur;
    texte += Formater("%s %s %s %s",
                      {ChaineRessource(kRSDuDate), FormaterDate(format, periode.DateDebut),
                       ChaineRessource(kRSAuDate), FormaterDate(format, periode.DateFin)});
  }
  // The state is evaluated at the current moment given by Maintenant, so the same internship can
  // gain the suffix from one call to another. The suffix is added once, after the last period, and
  // its date follows the same AAvecAnnee choice as the periods.
  if (AAvecInterruption && FSources.RequetesStages->EtatStage(
                               AStage, FSources.RequetesStages->Maintenant()) == ST_Interrompu)
    texte = Formater("%s (%s %s)", {texte, ChaineRessource(kTextesStageVisu[3]),
                                    DateInterruption(AStage, AAvecAnnee)});
  return texte;
}

std::string TRequetesVisuStage::Periodes(uint32_t AStage, bool AAvecAnnee,
                                         bool AAvecInterruption) const {
  // Without the internship queries there is no source for the periods, so the text is empty even
  // for an existing internship.
  if (!LigneVisu(FSources.Stages, AStage) || !FSources.RequetesStages) return {};
  return TextePeriodes(AStage, FSources.RequetesStages->PeriodeValiditeStage(AStage), "; ",
                       AAvecAnnee, AAvecInterruption);
}

std::string TRequetesVisuStage::PeriodesDansAnnee(uint32_t AStage, int32_t AAnnee, bool AAvecAnnee,
                                                  bool AAvecInterruption) const {
  if (!LigneVisu(FSources.Stages, AStage) || !FSources.RequetesStages) return {};
  return TextePeriodes(
      AStage, FSources.RequetesStages->PeriodeValiditeStageDansLAnneeScolaire(AStage, AAnnee),
      " ; ", AAvecAnnee, AAvecInterruption);
}

std::string TRequetesVisuStage::LibelleSuivi(uint32_t ASuivi) const {
  const TypeSuiviStage* suivi = LigneVisu(FSources.Suivis, ASuivi);
  if (!suivi) return {};
  const std::string objet = FSources.ObjetsDossier.Libelle(suivi->NumeroObjetDossier, false);
  std::string auteur;
  // GenreIndividu tells which formatter NumeroIndividu belongs to, since the number alone does not
  // say whether it is a staff member or a teacher. For any other kind the object stands alone,
  // without the author part.
  if (suivi->GenreIndividu == GIA_Personnel)
    auteur = FSources.VisuPersonnels.Nom(suivi->NumeroIndividu, MNP_Nom_Prenom);
  else if (suivi->GenreIndividu == GIA_Professeur)
    auteur = FSources.VisuProfesseurs.Nom(suivi->NumeroIndividu, MNP_Nom_Prenom);
  else
    return objet;
  return Formater("%s - %s %s", {objet, ChaineRessource(kTextesStageVisu[0]), auteur});
}

std::string TRequetesVisuStage::LibelleCourrier(uint32_t ASuivi) const {
  const TypeSuiviStage* suivi = LigneVisu(FSources.Suivis, ASuivi);
  if (!suivi) return {};
  const uint32_t courrier = FSources.ObjetsDossier.ObjetEnvoiCourrier();
  // The generated text needs all four conditions. A courrier of 0 means no letter object is known,
  // and without that test a follow-up with no object would pass as a letter. A comment typed on
  // the follow-up takes precedence over the generated text.
  if (courrier != 0 && suivi->NumeroObjetDossier == courrier && suivi->NumeroLettreType != 0 &&
      suivi->Commentaire.empty()) {
    // The largest uint32_t value marks a free letter rather than a template number, so it is
    // handled before the table lookup.
    if (suivi->NumeroLettreType == std::numeric_limits<uint32_t>::max())
      return ChaineRessource(kTextesStageVisu[1]);
    const TypeLettreTypeCP* lettre = LigneVisu(FSources.LettresTypes, suivi->NumeroLettreType);
    // A template no longer in the table still yields the sentence, with nothing between the
    // quotes.
    return Formater(ChaineRessource(kTextesStageVisu[2]),
                    {lettre ? lettre->Libelle : std::string()});
  }
  return suivi->Commentaire;
}

std::string TRequetesVisuStage::AppreciationMaitreDeStage(uint32_t AStage, uint32_t AMaitre,
                                                          bool ASurUneLigne) const {
  if (!LigneVisu(FSources.Stages, AStage)) return {};
  // The member pointer selects the tutor's column; AppreciationProfesseur makes the same call with
  // the teacher's column and table.
  return AppreciationDeRelationVisu(FSources.RelationsMaitres, AStage,
                                    &TypeRelationStageMaitreDeStage::NumeroMaitreDeStage, AMaitre,
                                    ASurUneLigne);
}

std::string TRequetesVisuStage::AppreciationProfesseur(uint32_t AStage, uint32_t AProfesseur,
                                                       bool ASurUneLigne) const {
  if (!LigneVisu(FSources.Stages, AStage)) return {};
  return AppreciationDeRelationVisu(FSources.RelationsProfesseurs, AStage,
                                    &TypeRelationStageProfesseur::NumeroProfesseur, AProfesseur,
                                    ASurUneLigne);
}

std::string TRequetesVisuStage::LibelleSessionHistorique(uint32_t AStage, bool AAvecAnnee) const {
  const TypeStage* stage = LigneVisu(FSources.Stages, AStage);
  if (!stage) return {};
  // The historical session has its own key in the internship row, separate from the
  // NumeroSessionDeStage that LibelleSession reads.
  const TypeSessionDeStageHistorique* session =
      LigneVisu(FSources.SessionsHistoriques, stage->NumeroSessionStageHistorique);
  if (!session) return {};
  return AAvecAnnee ? Formater("%s (%d)", {session->Libelle, session->Annee}) : session->Libelle;
}

std::string TRequetesVisuStage::RaisonSocialeEntreprise(uint32_t AStage) const {
  const TypeStage* stage = LigneVisu(FSources.Stages, AStage);
  if (!stage) return {};
  const TypeEntreprise* entreprise = LigneVisu(FSources.Entreprises, stage->NumeroEntreprise);
  return entreprise ? entreprise->RaisonSociale : std::string();
}

std::string TRequetesVisuStage::LibelleSessionSelonAnnee(uint32_t AStage, int32_t AAnnee) const {
  int32_t annee = 0;
  int32_t mois = 0;
  int32_t jour = 0;
  // Only the year is used; month and day are there because DecoderDate fills all three.
  DecoderDate(FSources.Annee.GetPremiereDate(), annee, mois, jour);
  std::string texte =
      AAnnee == annee ? LibelleSession(AStage, 0) : LibelleSessionHistorique(AStage, false);
  // With a school year starting in September 2023, 2023 gives the current session and 2022 the
  // historical one. If the historical label is missing or blank the current session replaces it,
  // so the text stays empty only when both are.
  if (texte.empty()) texte = LibelleSession(AStage, 0);
  return texte;
}

}  // namespace calvane
