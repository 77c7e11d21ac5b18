/*
 * Turns one evaluation row, current or historical, into display texts. Every public method takes a
 * source and a row number and first has Lire copy the row into a common set of fields, so the
 * formatting code need not know which table it came from. When Lire fails, the text is empty. The
 * subject and teachers come from the service for a current evaluation and from the row itself for
 * a historical one, except that a current evaluation by staff also carries its own subject.
 * LibelleComplet assembles its text from the other methods, each of which reads the row again.
 */
#include "schooldata/visu/RequetesVisu_Evaluation.h"

#include "foundation/formatage/UtilitaireFormatage.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_PersonnelHistorique.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_ProfesseurHistorique.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

// Returns false for a missing row or a source other than 0 and 1, and then leaves AChamps as it
// was. Callers must test the result before using the fields.
bool TRequetesVisuEvaluation::Lire(int32_t ASource, uint32_t AEvaluation,
                                   TypeChampsEvaluationVisu& AChamps) const {
  if (ASource == 0) {
    const TypeEvaluation* evaluation = LigneVisu(FSources.Evaluations, AEvaluation);
    if (!evaluation) return false;
    // The values are positional and must follow the declaration order of TypeChampsEvaluationVisu.
    // Three neighbouring fields are uint32_t, so swapping two of them would still compile.
    AChamps = {evaluation->GenreIndividu, evaluation->NumeroIndividu, evaluation->NumeroService,
               evaluation->NumeroMatiere, evaluation->Libelle,        evaluation->DateValidation};
    return true;
  }
  if (ASource == 1) {
    const TypeEvaluationHistorique* evaluation =
        LigneVisu(FSources.EvaluationsHistoriques, AEvaluation);
    if (!evaluation) return false;
    // A historical evaluation gets service 0, so code working on source 1 has to take the subject
    // from NumeroMatiere and the teacher from NumeroIndividu.
    AChamps = {evaluation->GenreIndividu, evaluation->NumeroIndividu, 0,
               evaluation->NumeroMatiere, evaluation->Libelle,        evaluation->DateValidation};
    return true;
  }
  return false;
}

std::string TRequetesVisuEvaluation::LibelleMatiere(uint32_t AMatiere) const {
  const TypeMatiere* matiere = LigneVisu(FSources.Matieres, AMatiere);
  return matiere ? matiere->Libelle : std::string();
}

std::string TRequetesVisuEvaluation::LibelleEvaluation(int32_t ASource, uint32_t AEvaluation,
                                                       bool ASurUneLigne) const {
  TypeChampsEvaluationVisu champs;
  if (!Lire(ASource, AEvaluation, champs)) return {};
  return ASurUneLigne ? SurUneLigneVisu(champs.Libelle) : champs.Libelle;
}

std::string TRequetesVisuEvaluation::DateValidation(int32_t ASource, uint32_t AEvaluation,
                                                    std::string_view AFormat) const {
  TypeChampsEvaluationVisu champs;
  // Written as a negated comparison so that a NaN date gives an empty text too, as zero and
  // negative dates do.
  if (!Lire(ASource, AEvaluation, champs) || !(champs.DateValidation > 0)) return {};
  if (AFormat.empty())
    return FormaterDate(TUtilitaireDate::GetFormatDateCourt(true, true), champs.DateValidation);
  return FormaterDate(AFormat, champs.DateValidation);
}

std::string TRequetesVisuEvaluation::Matiere(int32_t ASource, uint32_t AEvaluation) const {
  TypeChampsEvaluationVisu champs;
  if (!Lire(ASource, AEvaluation, champs)) return {};
  // These two cases carry the subject on the row. The remaining one, a current evaluation not made
  // by staff, reaches it through the service below.
  if (ASource == 1 || champs.GenreIndividu == GIA_Personnel)
    return LibelleMatiere(champs.NumeroMatiere);
  const TypeService* service = LigneVisu(FSources.Services, champs.NumeroService);
  // The service row serves only as an existence test: GetMatiere is called once the number is
  // known to be present.
  return service ? LibelleMatiere(FSources.Services.GetMatiere(champs.NumeroService))
                 : std::string();
}

std::string TRequetesVisuEvaluation::MatiereEtProfesseurs(int32_t ASource,
                                                          uint32_t AEvaluation) const {
  TypeChampsEvaluationVisu champs;
  if (!Lire(ASource, AEvaluation, champs)) return {};
  std::string matiere;
  std::string professeurs;
  if (ASource == 0) {
    if (LigneVisu(FSources.Services, champs.NumeroService)) {
      matiere = LibelleMatiere(FSources.Services.GetMatiere(champs.NumeroService));
      // All the co-teachers of the service are named, not just the individual recorded on the
      // evaluation.
      professeurs = FSources.VisuProfesseurs.NomsJoints(
          FSources.Services.ListerProfesseursEnCoEnseignement(champs.NumeroService, true),
          MNP_Nom_IPrenom, ", ");
    }
  } else {
    matiere = LibelleMatiere(champs.NumeroMatiere);
    // The kind of individual selects the formatter that NumeroIndividu belongs to, since current
    // and historical teachers are looked up separately. Any other kind leaves the teacher part
    // empty.
    if (champs.GenreIndividu == GIA_Professeur)
      professeurs = FSources.VisuProfesseurs.Nom(champs.NumeroIndividu, MNP_Nom_IPrenom);
    else if (champs.GenreIndividu == GIA_ProfesseurHistorique)
      professeurs = FSources.VisuProfesseursHistoriques.Nom(champs.NumeroIndividu, MNP_Nom_IPrenom);
  }
  // The separator is written even when one side is empty: subject "Maths" with teachers "A" and
  // "B" gives "Maths - A, B", and without teachers "Maths - ".
  return matiere + " - " + professeurs;
}

std::string TRequetesVisuEvaluation::Auteur(int32_t ASource, uint32_t AEvaluation,
                                            bool AAvecMatiere) const {
  TypeChampsEvaluationVisu champs;
  if (!Lire(ASource, AEvaluation, champs)) return {};
  std::string nom;
  // Staff are named with their function. Historical staff are recognised only for source 1; every
  // other kind goes to MatiereEtProfesseurs, whose text already starts with the subject, so
  // AAvecMatiere has no effect there.
  if (champs.GenreIndividu == GIA_Personnel)
    nom = FSources.VisuPersonnels.NomAvecFonction(champs.NumeroIndividu, MNP_Civ_Prenom_Nom);
  else if (ASource == 1 && champs.GenreIndividu == GIA_PersonnelHistorique)
    nom =
        FSources.VisuPersonnelsHistoriques.NomEtFonction(champs.NumeroIndividu, MNP_Civ_Prenom_Nom);
  else
    return MatiereEtProfesseurs(ASource, AEvaluation);
  if (AAvecMatiere) {
    const std::string matiere = LibelleMatiere(champs.NumeroMatiere);
    // Unlike in MatiereEtProfesseurs, an empty subject drops its separator and leaves the name
    // alone.
    if (!matiere.empty()) nom = matiere + " - " + nom;
  }
  return nom;
}

std::string TRequetesVisuEvaluation::LibelleComplet(int32_t ASource, uint32_t AEvaluation,
                                                    bool ASurUneLigne) const {
  TypeChampsEvaluationVisu champs;
  // The fields are not used afterwards. This read makes a missing row give an empty text instead
  // of the bare separators that the empty parts would leave.
  if (!Lire(ASource, AEvaluation, champs)) return {};
  return DateValidation(ASource, AEvaluation) + " - " + Auteur(ASource, AEvaluation, true) + " - " +
         LibelleEvaluation(ASource, AEvaluation, ASurUneLigne);
}

}  // namespace calvane
