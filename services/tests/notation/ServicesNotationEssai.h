/*
 * Builds a grading base with its services attached, and gives tests short calls to create
 * assessments and grades and to read the rows back. The constructor registers the services in
 * FListe, hands that list to the base, then adds the meta-subject and the pupils' class
 * memberships. Devoir and Note write through service proxies, whereas Table, Vivants, Ligne and
 * Statistiques read the tables directly, so a test can compare a service's effect with what is
 * stored. An assessment has to be created before Note can use its number.
 */
#pragma once

// The assessment, grade, mask, link and statistics services over one grading base built in
// code: the maths service T of 3A (meta-subject Mathématiques, level 3e) held by Titulaire,
// the group French service of G and its shares; MARTIN in 3A and DURAND in 3B all year,
// PETIT in 3A until 15 October then in 3B.

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "services/notation/ImplServiceMrv_Devoir.h"
#include "services/notation/ImplServiceMrv_MasqueNote.h"
#include "services/notation/ImplServiceMrv_NoteDEleve.h"
#include "services/notation/ImplServiceMrv_RelationDevoirService.h"
#include "services/notation/ImplServiceMrv_RelationProfMetaMatiere.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

class TServicesNotationEssai {
 public:
  TServicesNotationEssai() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceDevoir>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceNoteDEleve>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceMasqueNote>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationDevoirService>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationProfMetaMatiere>(FListe, *FImage.Ruz, base);
    TSetupBaseXi::SetServices(base, &FListe);
    FDevoirs = FListe.GetProxyParInterface<IServiceDevoir>();
    FNotes = FListe.GetProxyParInterface<IServiceNoteDEleve>();
    FLiens = FListe.GetProxyParInterface<IServiceRelationDevoirService>();

    FNiveau = FEssai.Niveau(FEssai.F3A, "3e");
    TypeMetaMatiere meta;
    meta.Libelle = "Mathématiques";
    FMetaMatiere = Table<TXiMetaMatiere>().Creer(meta);
    // The meta-subject is created first because the subject's row must carry its number; the row
    // is copied, changed and written back.
    TypeMatiere maths = Table<TXiMatiere>().Donnees(FEssai.FMaths);
    maths.NumeroMetaMatiere = FMetaMatiere;
    Table<TXiMatiere>().Modifier(FEssai.FMaths, maths);
    FEssai.Membre(FEssai.FEleve3A, TypeGenreRessource::Classe, FEssai.F3A);
    FEssai.Membre(FEssai.FEleve3B, TypeGenreRessource::Classe, FEssai.F3B);
    FPetit = FEssai.NouvelEleve("PETIT");
    // The two stays meet without gap or overlap, 15 October then 16 October. On 1 October, the
    // date Devoir() uses, this pupil is therefore in 3A.
    FEssai.MembreEntre(FPetit, TypeGenreRessource::Classe, FEssai.F3A, EncoderDate(2025, 9, 1),
                       EncoderDate(2025, 10, 15));
    FEssai.MembreEntre(FPetit, TypeGenreRessource::Classe, FEssai.F3B, EncoderDate(2025, 10, 16),
                       EncoderDate(2026, 7, 3));
  }
  // Detaches the list from the base before emptying it, while the base and the image still exist.
  ~TServicesNotationEssai() {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  template <class X>
  X& Table() {
    return FEssai.Table<X>();
  }
  // The live rows, ascending.
  template <class X>
  std::vector<uint32_t> Vivants() {
    std::vector<uint32_t> numeros;
    // Numbers whose row no longer exists are dropped, so tests can compare the result directly
    // with the rows they expect.
    for (const uint32_t numero : Table<X>().ListeNumeros())
      if (Table<X>().ArticleExiste(numero)) numeros.push_back(numero);
    return numeros;
  }
  uint32_t T1() const { return FEssai.FPredefinies[0]; }
  uint32_t T2() const { return FEssai.FPredefinies[1]; }

  // An assessment of AService (T by default) on 1 October, scale 20, linked to it in T1.
  uint32_t Devoir(TypeNote ACoefficient = KNoteUn, uint32_t AService = 0,
                  bool AVerrouille = false) {
    // 0 stands for the default service T, which a default argument can't name because it is a
    // member of FEssai.
    const uint32_t service = AService == 0 ? FEssai.FServiceT : AService;
    uint32_t devoir = 0;
    // The three lists hold one entry each, the service going with period T1 and with 0. The scale
    // is 20 and both dates are 1 October.
    FDevoirs->Creer(service, EncoderDate(2025, 10, 1), ACoefficient, AVerrouille, false, false,
                    "Contrôle", ComposerNote(20, 0), false, EncoderDate(2025, 10, 1), false, 1,
                    {service}, {T1()}, {0}, devoir);
    return devoir;
  }
  // Without AMasque the grade is created with kSansValeur as its mask value.
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, TypeNote ANote,
                TypeNote AMasque = TXiMasqueNote::kSansValeur) {
    uint32_t note = 0;
    FNotes->Creer(ANote, AMasque, AEleve, ADevoir, true, note);
    return note;
  }
  // Gives a reference, so a test that compares values from before and after a change should copy
  // the row first.
  const TypeDevoir& Ligne(uint32_t ADevoir) { return Table<TXiDevoir>().Donnees(ADevoir); }
  // The teacher's statistics row of T; 0 before any.
  uint32_t Statistiques() {
    // The search needs the meta-subject, the level and the teacher together, which is why the
    // constructor keeps FMetaMatiere and FNiveau.
    return Table<TXiRelationProfMetaMatiere>().ChercherRelation(FMetaMatiere, FNiveau,
                                                                FEssai.FTitulaire);
  }

  TBaseNotationEssai FEssai;
  // Uses FEssai.FBase in its initialiser, so it must stay declared after FEssai.
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceDevoir> FDevoirs;
  TRef<IServiceNoteDEleve> FNotes;
  TRef<IServiceRelationDevoirService> FLiens;
  uint32_t FNiveau = 0;
  uint32_t FMetaMatiere = 0;
  uint32_t FPetit = 0;
};

}  // namespace calvane::essai
