/*
 * Prepares a complete small school in the constructor, then offers derived tests short builders
 * for courses and absences. Services are registered in FListe over the base held by FEssai, and
 * the table accessors read that same base, so a test sees directly what a service wrote. Courses
 * are laid on week places, while absences are bounded by year places, and Annee converts from one
 * to the other. An absence can be stored as a bare row through Absences, or go through the service
 * with Ajouter when its effects on the courses are wanted.
 */
#pragma once

// A school base for the resource absences: a weekly grid of ten slots a day, Monday to Friday,
// the course and substitute services, the resource-absence service and its teacher links, two
// teachers, a class with one part, and three motives (personal, training, an outing with
// accompanying teachers).

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/relations/ImplServiceMrv_RelationAbsenceRessourceProf.h"
#include "services/ressources/ImplServiceMrv_AbsenceRessource.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "services/tests/cours/CoursEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

namespace calvane::essai {

class TAbsenceRessourceEssai : public testing::Test {
 protected:
  TAbsenceRessourceEssai() {
    CreerCompteursVerrouillagesMorvex(*FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FStock.Ruz,
                                                                   *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoursLocal>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TAPISubstitut>(FListe, 0u, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceSubstitutDirect>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRelationAbsenceRessourceProf>(FListe, *FStock.Ruz,
                                                                          *FEssai.FBase);
    // The reference is kept because Ajouter calls this service directly; the ones above are just
    // registered in the list.
    FService = TServiceInvocable::CreerService<TServiceAbsenceRessource>(FListe, *FStock.Ruz,
                                                                         *FEssai.FBase);
    FProf = NouveauProfesseurCours(FEssai, "Absent");
    FAutreProf = NouveauProfesseurCours(FEssai, "Second");
    FClasse = FEssai.NouvelleClasse("4A");
    FPartie = FEssai.NouvellePartie(FClasse, "4A1");
    // The first two motives differ by label alone. The third gives teachers the status
    // Accompagnateur, so a test can compare the two treatments.
    FMotifPersonnel = Motif("Maladie", SMAucun);
    FMotifFormation = Motif("Formation", SMAucun);
    FMotifSortie = Motif("Sortie", Accompagnateur);
  }
  // The body runs before any member is destroyed, so the list lets go of its services while the
  // base and the stored tables still exist.
  ~TAbsenceRessourceEssai() override { FListe.Vider(); }

  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }
  TXiAbsenceRessource& Absences() { return FEssai.Table<TXiAbsenceRessource>(); }
  TXiAnnulationCours& Annulations() { return FEssai.Table<TXiAnnulationCours>(); }
  TXiRelationAbsenceRessourceProf& Liens() {
    return FEssai.Table<TXiRelationAbsenceRessourceProf>();
  }
  TRequetesPlaces& Places() { return FEssai.Requetes<TRequetesPlaces>(); }

  uint32_t Motif(const char* ALibelle, TypeStatutMotif AStatutProfesseur) {
    auto& motifs = FEssai.Table<TXiMotifAbsenceRessource>();
    TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
    motif.Libelle = ALibelle;
    // Only the status for teachers is set; the other kinds of resource keep what NouvelArticle
    // gave them.
    motif.StatutMotif[Professeur] = AStatutProfesseur;
    return motifs.Creer(motif);
  }

  using TRessource = essai::TRessourceCours;
  // The general form, for a test that needs another status or other weeks than Normal gives, such
  // as a class council.
  uint32_t Ligne(TypeStatutCours AStatut, uint32_t APlace, uint32_t ADuree,
                 const TypeDomaine& ASemaines, std::initializer_list<TRessource> ARessources) {
    return essai::NouveauCoursPlace(FEssai, AStatut, APlace, ADuree, ASemaines, ARessources);
  }
  // Weekly over weeks 1 to 30.
  uint32_t Normal(uint32_t APlace, uint32_t ADuree, std::initializer_list<TRessource> ARessources) {
    // With ten slots a day, Normal(12, 2, ...) takes places 12 and 13, which are Tuesday's slots 2
    // and 3 counted from 0.
    return Ligne(EnseignementNormal, APlace, ADuree, SemainesBaseXiMrv(1, 30), ARessources);
  }

  // Year places of a week place (Monday slot 0 is week place 0, Friday's last slot 49).
  uint32_t Annee(uint32_t APlaceSemaine, int32_t ASemaine) {
    // The same week place gives a different year place in each week, so the bounds of an absence
    // always need the week as well.
    return Places().PlaceAnnee(APlaceSemaine, ASemaine);
  }
  // Fills a record in memory and stores nothing. Both places are inclusive: the same place as
  // start and end makes an absence of one place, not an empty one.
  TypeAbsenceRessource Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                               uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource absence;
    absence.GenreRessource = AGenre;
    absence.NumeroRessource = ARessource;
    absence.NumeroMotif = AMotif;
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    return absence;
  }
  // Whole weeks AP..AD of the resource.
  uint32_t Ajouter(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                   int32_t APremiere, int32_t ADerniere) {
    // Starts at 0 so that a caller can tell that the service gave no number. The bounds run from
    // place 0 of the first week to place 49 of the last, so equal weeks still cover five full
    // days.
    uint32_t cree = 0;
    FService->Ajouter(
        Absence(AGenre, ARessource, AMotif, Annee(0, APremiere), Annee(49, ADerniere)), cree);
    return cree;
  }
  TypeDomaine Annule(uint32_t ACours, uint32_t AAbsence) {
    // Filters on the cause as well as the course, so weeks cancelled by hand or by another absence
    // are not counted here.
    return Annulations().DomaineAnnulationDeCoursEtCause(ACours, cacAbsence, AAbsence);
  }

  // Declaration order matters: FStock is built from the base inside FEssai, so FEssai must come
  // first. Destruction runs the other way, releasing FService and the list before the tables and
  // the base they were created on.
  TBaseXiMrvEssai FEssai;
  // The stored tables give the base its transactions.
  TBaseEtImageDemo FStock{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceAbsenceRessource> FService;
  uint32_t FProf = 0, FAutreProf = 0, FClasse = 0, FPartie = 0;
  uint32_t FMotifPersonnel = 0, FMotifFormation = 0, FMotifSortie = 0;
};

}  // namespace calvane::essai
