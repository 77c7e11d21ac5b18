/*
 * Builds the display texts of a grading service from its number. The service row is looked up
 * first, the numbers it stores lead to the subject, sub-subject, class and group, and the names of
 * teachers, classes and groups come from the other formatters held in FSources.
 * LibelleMatiereService is the brick that LibelleService, LibelleAvecProfesseurs and
 * LibelleComplet extend, while ClasseOuGroupe falls back on GroupeServicePere. A service that
 * cannot be found gives an empty text rather than an error.
 */
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"

#include <array>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/OutilDuree.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Groupe.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// Read by position: LibelleComplet takes entry 0 for a subject and entry 1 for a sub-subject, so
// reordering the entries would swap the two suffixes.
constexpr std::array kTextesServiceVisu{
    TChaineRessource{"RequetesVisu_ServiceNotation_Matiere", 99580, "%s (Matière)"},
    TChaineRessource{"RequetesVisu_ServiceNotation_SousMatiere", 99581, "%s (Sous-Matière)"}};

}  // namespace

void EnregistrerRequetesVisu_ServiceNotation() {
  DeclarerChainesRessources(kTextesServiceVisu);
}

std::string TRequetesVisuServiceNotation::LibelleMatiereService(uint32_t ANumero) const {
  const TypeService* service = LigneVisu(FSources.Services, ANumero);
  if (!service) return {};
  std::string libelle;
  // NumeroMatiere is a key into one of two tables, and the kind of the service decides which.
  // Without this test the number could pick an unrelated row of the other table.
  if (TXiService::EstRecordServiceDeMatiere(*service)) {
    if (const TypeMatiere* matiere = LigneVisu(FSources.Matieres, service->NumeroMatiere))
      libelle = matiere->Libelle;
  } else if (const TypeSousMatiere* sousMatiere =
                 LigneVisu(FSources.SousMatieres, service->NumeroMatiere)) {
    libelle = sousMatiere->Libelle;
  }
  return std::string(SansBlancsVisu(libelle));
}

std::string TRequetesVisuServiceNotation::LibelleService(uint32_t ANumero) const {
  std::string libelle = LibelleMatiereService(ANumero);
  if (!LigneVisu(FSources.Services, ANumero)) return libelle;
  const uint32_t pere = FSources.Services.GetServicePere(ANumero);
  // A service that is its own parent gets no prefix, which avoids "Maths > Maths". The parent's
  // label comes from LibelleMatiereService and not from this method, so a single level is shown
  // and a chain of parents cannot recurse.
  if (pere != 0 && pere != ANumero && LigneVisu(FSources.Services, pere))
    libelle = LibelleMatiereService(pere) + " > " + libelle;
  return libelle;
}

std::string TRequetesVisuServiceNotation::ProfesseursService(uint32_t ANumero,
                                                             bool AAvecResponsable, int32_t AMode,
                                                             std::string_view ASeparateur) const {
  if (!LigneVisu(FSources.Services, ANumero)) return {};
  return FSources.VisuProfesseurs.NomsJoints(
      FSources.Services.ListerProfesseursEnCoEnseignement(ANumero, AAvecResponsable), AMode,
      ASeparateur);
}

std::string TRequetesVisuServiceNotation::LibelleAvecProfesseurs(uint32_t ANumero,
                                                                 std::string_view ASeparateur,
                                                                 int32_t AMode) const {
  if (!LigneVisu(FSources.Services, ANumero)) return {};
  // The service's own teacher is asked for (true) and the names are joined by "/". With one space
  // as separator and no teacher, "Maths " is trimmed back to "Maths".
  const std::string texte = LibelleMatiereService(ANumero) + std::string(ASeparateur) +
                            ProfesseursService(ANumero, true, AMode, "/");
  return std::string(SansBlancsVisu(texte));
}

std::string TRequetesVisuServiceNotation::LibelleComplet(uint32_t ANumero) const {
  const TypeService* service = LigneVisu(FSources.Services, ANumero);
  if (!service) return {};
  // A subject service "Maths" with class "6A" and group "G1" becomes "Maths (Matière) > 6A > G1";
  // a class or group number of 0 drops its segment.
  std::string texte = Formater(
      ChaineRessource(kTextesServiceVisu[TXiService::EstRecordServiceDeMatiere(*service) ? 0 : 1]),
      {LibelleMatiereService(ANumero)});
  if (service->NumeroClasse != 0)
    texte += " > " + FSources.VisuClasses.NomClasse(service->NumeroClasse);
  if (service->NumeroGroupe != 0)
    texte += " > " + FSources.VisuGroupes.NomGroupe(service->NumeroGroupe, false);
  return std::string(SansBlancsVisu(texte));
}

std::string TRequetesVisuServiceNotation::VolumeHoraireService(uint32_t ANumero) const {
  const TypeService* service = LigneVisu(FSources.Services, ANumero);
  if (!service) return {};
  // Here the hours come from the parent's row and the service's own VolumeHoraire is ignored;
  // without a parent row the text is empty.
  if (TXiService::AClasseEtGroupe(*service)) {
    service = LigneVisu(FSources.Services, FSources.Services.GetServicePere(ANumero));
    if (!service) return {};
  }
  // The negated comparison rejects NaN as well as 0 and negative values.
  if (!(static_cast<double>(service->VolumeHoraire) > 0)) return {};
  const TRef<IOutilDuree> outil = TSingletonDictionnaireExtensions::Extension<IOutilDuree>();
  // The duration tool is an extension that may not be registered, in which case the text is empty.
  return outil ? outil->DureeEnChaine(service->VolumeHoraire) : std::string();
}

std::string TRequetesVisuServiceNotation::GroupeServicePere(uint32_t ANumero) const {
  if (!LigneVisu(FSources.Services, ANumero)) return {};
  const TypeService* pere = LigneVisu(FSources.Services, FSources.Services.GetServicePere(ANumero));
  return pere ? FSources.VisuGroupes.NomGroupe(pere->NumeroGroupe, false) : std::string();
}

std::string TRequetesVisuServiceNotation::ClasseOuGroupe(uint32_t ANumero) const {
  const TypeService* service = LigneVisu(FSources.Services, ANumero);
  if (!service) return {};
  // The class wins over any group; without one, the group shown is the parent's, not the service's
  // own NumeroGroupe.
  if (service->NumeroClasse != 0) return FSources.VisuClasses.NomClasse(service->NumeroClasse);
  return GroupeServicePere(ANumero);
}

}  // namespace calvane
