// The duplication of a group whose pupils keep grades when a component leaves it, the dated
// names of the archived group, and the test that tells whether such pupils exist.

#include <algorithm>
#include <cstdio>

#include "foundation/texte/Chaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/viescolaire/ServiceCorrespondance.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "services/structure/ServiceMrv_RelationGroupeComposante.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/notation/ServiceService.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

std::string DateCourte(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, annee);
  return texte;
}

// 1: timetable names, 2: product names, 3: both.
bool NomDeGroupeUtilise(TXiGroupe& AGroupes, const std::string& ANom, int AGenres) {
  return ((AGenres & 1) != 0 && AGroupes.GroupeDeNomZav(ANom) != 0) ||
         ((AGenres & 2) != 0 && AGroupes.GroupeDeNomCalvane(ANom) != 0);
}

std::string NomDeGroupeLibre(TXiGroupe& AGroupes, const std::string& ANom, int AGenres,
                             TDateTime ADate) {
  const std::string date = ANom + "_" + DateCourte(ADate);
  std::string nom = date;
  for (int32_t rang = 1; NomDeGroupeUtilise(AGroupes, nom, AGenres); ++rang)
    nom = date + "_" + std::to_string(rang);
  return nom;
}

}  // namespace

void NomsDuGroupeArchive(TBaseXiMrv& ABase, uint32_t AGroupe, TDateTime ADate,
                         std::string& ANomCALVANE, std::string& ANomZAV) {
  auto& groupes = TableDeBase<TXiGroupe>(ABase);
  const TypeGroupe& groupe = groupes.Donnees(AGroupe);
  if (ChainesEgalesSansCasseNiAccents(groupe.NomCALVANE, groupe.NomZAV) == 0) {
    ANomCALVANE = ANomZAV = NomDeGroupeLibre(groupes, groupe.NomCALVANE, 3, ADate);
    return;
  }
  ANomCALVANE = NomDeGroupeLibre(groupes, groupe.NomCALVANE, 2, ADate);
  ANomZAV = NomDeGroupeLibre(groupes, groupe.NomZAV, 1, ADate);
}

uint32_t DupliquerGroupe(TBaseXiMrv& ABase, uint32_t AGroupe, bool AAvecComposantes,
                         bool AAvecNotes, TDateTime ADate) {
  auto& groupes = TableDeBase<TXiGroupe>(ABase);
  if (!groupes.ArticleExiste(AGroupe)) return 0;
  TypeGroupe modele = groupes.Donnees(AGroupe);
  std::string nomCALVANE, nomZAV;
  NomsDuGroupeArchive(ABase, AGroupe, ADate, nomCALVANE, nomZAV);
  const TRef<IServiceGroupe> service = ServiceListeCliente<IServiceGroupe>(ABase);
  service->ModifierNomsZAVetCALVANE(AGroupe, nomZAV, nomCALVANE);
  uint32_t nouveau = 0;
  service->CreerSurModele(modele, nouveau);
  if (AAvecComposantes) {
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
    const TRef<IServiceRelationGroupeComposante> relations =
        ServiceListeCliente<IServiceRelationGroupeComposante>(ABase);
    for (const uint32_t relation : composantes.RelationsDeGroupe(AGroupe)) {
      const TypeRelationGroupeComposante ligne = composantes.Donnees(relation);
      uint32_t cree = 0;
      relations->Creer(nouveau, ligne.NumeroComposante, ligne.GenreComposante, cree);
    }
  }
  // The data of the group go to the new one.
  if (AAvecNotes) {
    const std::vector<uint32_t> services =
        TableDeBase<TXiService>(ABase).ListerServicesDeGroupe(AGroupe, false);
    if (!services.empty())
      ServiceListeCliente<IServiceService>(ABase)->ModifierGroupeTableau(services, nouveau,
                                                                         OOT_AnnulerSiErreur);
    const std::vector<uint32_t> evaluations =
        TableDeBase<TXiEvaluation>(ABase).ListerEvaluationsDeRessource(Groupe, AGroupe);
    if (!evaluations.empty())
      ServiceListeCliente<IServiceEvaluation>(ABase)->ModifierGroupeTableau(evaluations, nouveau,
                                                                            OOT_AnnulerSiErreur);
  }
  if (auto* correspondances = TableDeBaseSiPresente<TXiCorrespondance>(ABase)) {
    std::vector<uint32_t> lignes;
    for (const uint32_t numero : correspondances->ListeNumeros())
      if (correspondances->ArticleExiste(numero) &&
          correspondances->Donnees(numero).Genre == GroupeZav &&
          correspondances->Donnees(numero).IdentCVL == modele.Ident)
        lignes.push_back(numero);
    if (!lignes.empty())
      ServiceListeCliente<IServiceCorrespondance>(ABase)->ModifierIdentCVLTableau(
          lignes, groupes.Donnees(nouveau).Ident, OOT_AnnulerSiErreur);
  }
  return nouveau;
}

bool ElevesNotesHorsComposantes(TBaseXiMrv& ABase, uint32_t AGroupe, bool AVerifier,
                                const std::vector<uint32_t>& APartiesRetirees,
                                const std::vector<uint32_t>& AClassesRetirees) {
  if (!AVerifier) return false;
  TRequetesEleve* eleves = ABase.RequetesEleve();
  if (!eleves) return false;
  const std::vector<uint32_t> parties =
      TableDeBase<TXiRelationGroupeComposante>(ABase).PartiesDeGroupe(AGroupe);
  const auto dans = [&](uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                        TDateTime ADate) {
    return eleves->EleveDansRessource(AEleve, AGenre, 0, ADate, ADate, ARessource);
  };
  // A pupil of that date who would be out of the group with the components removed.
  const auto horsComposantes = [&](uint32_t AEleve, TDateTime ADate) {
    bool dansRetiree = false;
    for (const uint32_t partie : APartiesRetirees)
      dansRetiree = dansRetiree || dans(AEleve, PartieDivision, partie, ADate);
    if (dansRetiree) {
      for (const uint32_t partie : parties)
        if (std::find(APartiesRetirees.begin(), APartiesRetirees.end(), partie) ==
                APartiesRetirees.end() &&
            dans(AEleve, PartieDivision, partie, ADate))
          return false;
      return true;
    }
    for (const uint32_t classe : AClassesRetirees)
      if (dans(AEleve, TypeGenreRessource::Classe, classe, ADate)) return true;
    return false;
  };
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  auto& notes = TableDeBase<TXiNoteDEleve>(ABase);
  for (const uint32_t service :
       TableDeBase<TXiService>(ABase).ListerServicesDeGroupe(AGroupe, true))
    for (const uint32_t devoir : devoirs.ListerDevoirsDuService(service)) {
      const TDateTime date = devoirs.GetDateDevoir(devoir);
      for (const uint32_t eleve : notes.ListerElevesDuDevoir(devoir))
        if (horsComposantes(eleve, date)) return true;
    }
  auto* evaluations = TableDeBaseSiPresente<TXiEvaluation>(ABase);
  auto* liens = TableDeBaseSiPresente<TXiRelationEvaluationSousItem>(ABase);
  auto* relations = TableDeBaseSiPresente<TXiRelationEvaluationEleve>(ABase);
  if (!evaluations || !liens || !relations) return false;
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(ABase);
  const uint32_t absent = niveaux.NiveauAbsent();
  const uint32_t nonEvalue = niveaux.NiveauDOrigineCreation(OCNDA_NonEvalue);
  for (const uint32_t evaluation : evaluations->ListerEvaluationsDeRessource(Groupe, AGroupe)) {
    const TDateTime date = evaluations->GetDateValidation(evaluation);
    for (const uint32_t lien : liens->ListeNumeros()) {
      if (!liens->ArticleExiste(lien) || liens->Donnees(lien).NumeroEvaluation != evaluation)
        continue;
      for (const uint32_t relation : relations->ListerRelationsDeLaRelationESI(lien)) {
        const TypeRelationEvaluationEleve& ligne = relations->Donnees(relation);
        if (ligne.NumeroNiveauDAcquisition == absent || ligne.NumeroNiveauDAcquisition == nonEvalue)
          continue;
        if (horsComposantes(ligne.NumeroEleve, date)) return true;
      }
    }
  }
  return false;
}

}  // namespace calvane
