// Two courses exchange their places on some weeks: a substitute-like course is tried as a
// temporary copy placed for the course it stands for, a normal-like one gets a substitute at
// the other place.

#include <optional>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// One side of the exchange, filled by the first loop and used by the second. Copie stays 0 for a
// course that is not substitute-like, and that zero is what later selects the way of placing it.
struct TPermutation {
  uint32_t Cours = 0;
  uint32_t Place = 0;
  bool SansSalles = false;
  uint32_t Copie = 0;
  uint32_t Reference = 0;
  TypeDomaine DomaineReference;
};

}  // namespace

void TServiceSubstitutDirect::PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                                 bool ASourceSansSalles, bool ACibleSansSalles,
                                                 const TypeDomaine& ADomainePermutation,
                                                 uint32_t& ARemplacantSource,
                                                 uint32_t& ARemplacantCible) {
  for (uint32_t numero : {ANumeroSource, ANumeroCible})
    if (!CoursExiste(numero))
      throw EReferenceInvalide(std::string(TXiCours::ClasseStatique().Nom), "passage en argument",
                               numero);
  const TRef<IServiceSubstitut> facade = Facade();
  EnTransactionCours([&] {
    // Both real places are read before anything is placed, so the second placement still aims at
    // the first course's starting place. With the source at 12 and the target at 30, parties[0]
    // goes to 30 and parties[1] to 12, whatever the first placement has changed.
    TPermutation parties[2] = {
        {ANumeroSource, Cours().PlaceReelleDeCours(ANumeroSource), ASourceSansSalles},
        {ANumeroCible, Cours().PlaceReelleDeCours(ANumeroCible), ACibleSansSalles}};
    // Declared outside the loop because the copies are still needed by the second loop: the guards
    // are destroyed only when the lambda ends, normally or by an exception. An element stays empty
    // for a side that has no copy.
    std::optional<TSubstitutTmpLibere> liberations[2];
    for (size_t i = 0; i < 2; ++i) {
      TPermutation& partie = parties[i];
      const TypeCours cours = Cours().Donnees(partie.Cours);
      if (!EstStatutSubstitut(cours.StatutCours)) continue;
      partie.Copie = facade->CreerSubstitutTmp(partie.Cours, ADomainePermutation,
                                               ADomainePermutation, cours.Duree);
      liberations[i].emplace(*facade, partie.Copie);
      const std::vector<uint32_t> liens =
          LiensSubstitution().RelationsDeCoursSubstitut(partie.Cours);
      // The last link gives the course the copy will stand for and the weeks it replaces. Without
      // a link the reference stays 0 and the exchange weeks serve instead.
      if (!liens.empty()) {
        const TypeRelationCoursSubstitut lien = LiensSubstitution().Donnees(liens.back());
        partie.Reference = lien.NumeroCoursNormal;
        partie.DomaineReference = lien.Domaine;
      } else {
        partie.DomaineReference = ADomainePermutation;
      }
      if (partie.SansSalles) EnleverRessourcesDeGenreTmp(partie.Copie, Salle);
    }
    // The mode depends on the exchange weeks alone. Exchanging weeks 8 and 9 while 9 is locked
    // gives the mode that spares locked weeks; if only week 20 is locked, the other mode is used.
    const TypeForcageSubstitut forcage = (ADomainePermutation * SemainesVerrouillees()).EstVide()
                                             ? cForcerSemainesMemeVerrouillees
                                             : cForcerSemainesSaufVerrouillees;
    uint32_t poses[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
      TPermutation& partie = parties[i];
      const uint32_t autrePlace = parties[1 - i].Place;
      if (partie.Copie != 0) {
        uint32_t reference = partie.Reference;
        poses[i] = facade->PoserSubstitutTmp(partie.Copie, reference, partie.DomaineReference,
                                             autrePlace, false, forcage, TypeDomaine());
      } else {
        poses[i] = ModifierRessourceSubstitut(partie.Cours, Groupe, 0, 0, partie.SansSalles, 0,
                                              ADomainePermutation, ADomainePermutation, autrePlace,
                                              0, cForcerSemainesSaufVerrouillees, {});
      }
    }
    ARemplacantSource = poses[0];
    ARemplacantCible = poses[1];
  });
}

}  // namespace calvane
