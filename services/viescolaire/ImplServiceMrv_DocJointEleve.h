#pragma once

// The documents attached to a pupil, their content kept as external files of the base, and
// their links to the pupil's school-life events. Main thread only.

#include <functional>

#include "services/interfaces/viescolaire/ServiceDocJointEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDocJointEleve : public TServiceMorvex,
                              public virtual IServiceDocJointEleve,
                              public virtual IServiceDocJointEleveServeur {
  CALVANE_CLASSE(TServiceDocJointEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDocJointEleve, IServiceDocJointEleveServeur)

 public:
  // The kind of the pupil documents' external files.
  static constexpr uint32_t kGenreFichier = 13;

  using TServiceMorvex::TServiceMorvex;

  // "Today" for the default memo; the system clock when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interfaces, in their order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEDOCJOINTELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceDocJointEleve(CALVANE_PP_DECLARER_OPERATION_TSERVICEDOCJOINTELEVE)
      CALVANE_METHODES_IServiceDocJointEleveServeur(
          CALVANE_PP_DECLARER_OPERATION_TSERVICEDOCJOINTELEVE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEDOCJOINTELEVE

          private :
      // Links the document to the event of AGenre; a number that is not a live event gets a
      // default one from the event's own service. A missing document does nothing.
      // AStage: the internship of a follow-up made for the link; unused by the other kinds.
      void AjouterRelation(uint32_t ANumeroDocJointEleve, TypeGenreEvenementVS AGenre,
                           uint32_t& ANumeroEvenement, uint32_t& ANumeroCree, uint32_t AStage = 0);
  void CreerEvenementParDefaut(const TypeDocJointEleve& ADocument, TypeGenreEvenementVS AGenre,
                               uint32_t& ANumeroEvenement, uint32_t AStage);
  // The document then its link, undone together.
  void CreerPJ(const std::string& AAdressePhysique, const std::string& ALibellePublie,
               const std::vector<uint8_t>& AStream, uint32_t ANumeroEleve,
               TypeGenreProprietaireDocJointEleve AGenreProprietaire, uint32_t ANumeroProprietaire,
               TypeGenreEvenementVS AGenre, uint32_t& ANumeroEvenement, TDateTime ADateCreation,
               uint32_t& ANumeroCree, uint32_t AStage = 0);

  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
