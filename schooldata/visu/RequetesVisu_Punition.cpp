/*
 * Builds the display texts of a punishment from its row and the rows it points to. The short
 * methods each look the punishment up and return one field or the label of its nature.
 * DetailPunition collects optional lines in a vector, taking names and functions or subjects from
 * the staff and teacher formatters, then joins them. Its wording comes from one resource table,
 * which the registration function declares.
 */
#include "schooldata/visu/RequetesVisu_Punition.h"

#include <array>
#include <vector>

#include "foundation/texte/Chaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// DetailPunition picks these by position, so their order is fixed: 0 request, 1 work handed in, 2
// yes, 3 no, 4 comment, 5 circumstance. The %.250s precision limits how much of the last two is
// shown, whereas CirconstancePunition returns the field whole.
constexpr std::array kTextesPunitionVisu{
    TChaineRessource{"RequetesVisu_Punition_DevoirDemande", 99470, "Devoir demandé le %s"},
    TChaineRessource{"RequetesVisu_Punition_DevoirRendu", 99471, "Devoir rendu: %s"},
    TChaineRessource{"RequetesVisu_Punition_Oui", 99472, "Oui"},
    TChaineRessource{"RequetesVisu_Punition_Non", 99473, "Non"},
    TChaineRessource{"RequetesVisu_Punition_Commentaire", 99474, "Commentaire: %.250s"},
    TChaineRessource{"RequetesVisu_Punition_Circonstance", 99475, "Circonstance: %.250s"}};

// "A" with precision "B" gives "A (B)"; an empty precision gives "A", without empty brackets.
std::string AvecPrecisionVisu(const std::string& ANom, const std::string& APrecision) {
  return APrecision.empty() ? ANom : Formater("%s (%s)", {ANom, APrecision});
}

}  // namespace

void EnregistrerRequetesVisu_Punition() {
  DeclarerChainesRessources(kTextesPunitionVisu);
}

std::string TRequetesVisuPunition::CirconstancePunition(uint32_t ANumero) const {
  const TypePunition* punition = LigneVisu(FSources.Punitions, ANumero);
  return punition ? punition->Circonstance : std::string();
}

std::string TRequetesVisuPunition::DateDemandePunition(uint32_t ANumero) const {
  const TypePunition* punition = LigneVisu(FSources.Punitions, ANumero);
  return punition ? DateSystemeVisu(punition->DateDemande) : std::string();
}

std::string TRequetesVisuPunition::NaturePunition(uint32_t ANumero) const {
  const TypePunition* punition = LigneVisu(FSources.Punitions, ANumero);
  if (!punition) return {};
  // Second lookup, through the number stored in the punishment; a nature that is not found gives
  // an empty text, just as a missing punishment does.
  const TypeNaturePunition* nature = LigneVisu(FSources.Natures, punition->NumeroNaturePunition);
  return nature ? nature->Libelle : std::string();
}

std::string TRequetesVisuPunition::DetailPunition(uint32_t ANumero, uint32_t AProgrammation,
                                                  bool AAvecCommentaires) const {
  const TypePunition* punition = LigneVisu(FSources.Punitions, ANumero);
  if (!punition) return {};
  std::vector<std::string> lignes;
  lignes.push_back(
      Formater(ChaineRessource(kTextesPunitionVisu[0]), {DateSystemeVisu(punition->DateDemande)}));
  // A staff requester takes precedence: the teacher number is read only when the staff number is
  // 0. With both at 0 the requester line is left out.
  if (punition->NumeroPersonnelDemandeur != 0) {
    const uint32_t personnel = punition->NumeroPersonnelDemandeur;
    lignes.push_back(AvecPrecisionVisu(FSources.VisuPersonnels.Nom(personnel, MNP_Civ_Nom_Prenom),
                                       FSources.VisuPersonnels.Fonction(personnel)));
  } else if (punition->NumeroProfesseurDemandeur != 0) {
    const uint32_t professeur = punition->NumeroProfesseurDemandeur;
    std::string precision = FSources.VisuProfesseurs.Disciplines(professeur);
    // The subjects taught are only a fallback, worked out when the teacher has no recruitment
    // discipline text.
    if (precision.empty()) precision = FSources.VisuProfesseurs.MatieresEnseignees(professeur);
    lignes.push_back(
        AvecPrecisionVisu(FSources.VisuProfesseurs.Nom(professeur, MNP_Civ_Nom_Prenom), precision));
  }
  // The session is looked up by its own number, without comparison to the punishment, so the
  // caller must pass a matching pair. When no session is found the line is omitted; for one that
  // is found, every state but TE_Oui reads as "Non".
  if (const TypeProgrammationPunition* seance =
          LigneVisu(FSources.Programmations, AProgrammation)) {
    lignes.push_back(
        Formater(ChaineRessource(kTextesPunitionVisu[1]),
                 {ChaineRessource(kTextesPunitionVisu[seance->Etat == TE_Oui ? 2 : 3])}));
  }
  if (AAvecCommentaires) {
    // Empty fields are skipped so that no heading appears without text after it.
    if (!punition->CommentaireDemande.empty())
      lignes.push_back(
          Formater(ChaineRessource(kTextesPunitionVisu[4]), {punition->CommentaireDemande}));
    if (!punition->Circonstance.empty())
      lignes.push_back(Formater(ChaineRessource(kTextesPunitionVisu[5]), {punition->Circonstance}));
  }
  // Trimming applies to the joined text as a whole, not to each line.
  return std::string(SansBlancsVisu(ChaineJoindre("\r\n", lignes)));
}

}  // namespace calvane
