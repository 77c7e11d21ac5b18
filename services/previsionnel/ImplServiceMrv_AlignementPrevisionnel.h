/*
 * Declares the two services that keep an alignment and its subject rows, both built on
 * TServiceMorvex and reached by other services through their interfaces. The alignment service
 * relies on the subject-row service when it merges or deletes, while the latter never calls back
 * up to it. Neither class holds fields of its own: the rows live in the base's tables, fetched by
 * the private accessors.
 */
#pragma once

// The forecast alignments: a main subject, a colour, one subject row per subject taught in the
// block and its own forecast course; one alignment may be merged into another. Main thread only.

#include "services/interfaces/previsionnel/ServiceAlignementPrevisionnel.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// The single-row methods hold the rules and the Tableau forms repeat them for each number, so a
// rule changed in the first applies to both.
class TServiceAlignementPrevisionnel : public TServiceMorvex,
                                       public virtual IServiceAlignementPrevisionnel {
  CALVANE_CLASSE(TServiceAlignementPrevisionnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAlignementPrevisionnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Stores a complete row supplied by the caller, where Creer fills a new row from a subject and a
  // colour.
  void CreerSurModele(TypeAlignementPrevisionnel& AAlignementPrevisionnel,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, TColor ACouleur, uint32_t& ANumeroCree) override;
  void ModifierMatiere(uint32_t ANumeroAlignementPrevisionnel, uint32_t ANumeroMatiere) override;
  TRef<IResultat> ModifierMatiereTableau(
      const std::vector<uint32_t>& ATableauAlignementsPrevisionnel, uint32_t ANumeroMatiere,
      TypeOptionOperationTableau AOption) override;
  void ModifierCouleur(uint32_t ANumeroAlignementPrevisionnel, TColor ACouleur) override;
  // The source's subject rows, teachers and services move to the target; the source and its
  // course go.
  void RegrouperAvecCible(uint32_t ANumeroAlignementPrevisionnel,
                          uint32_t ANumeroAlignementsPrevisionnelCible, uint32_t ANumeroMatiere,
                          TColor ACouleur) override;
  // The sources are merged in turn into one target, which keeps its number and takes the given
  // subject and colour.
  TRef<IResultat> RegrouperTableauAvecCible(
      const std::vector<uint32_t>& ATableauAlignementsPrevisionnel,
      uint32_t ANumeroAlignementPrevisionnelCible, uint32_t ANumeroMatiere, TColor ACouleur,
      TypeOptionOperationTableau AOption) override;
  // Takes the alignment's subject rows and courses with it; its services remain, detached.
  void Supprimer(uint32_t ANumeroAlignementPrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAlignementsPrevisionnel,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Const, yet it returns a writable table: the rows belong to the base and not to this object.
  TXiAlignementPrevisionnel& Alignements() const;
};

// A subject row joins one subject to one alignment; forecast services and teachers point to it,
// which is why its deletion has to deal with both.
class TServiceAlignementMatierePrevisionnel : public TServiceMorvex,
                                              public virtual IServiceAlignementMatierePrevisionnel {
  CALVANE_CLASSE(TServiceAlignementMatierePrevisionnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAlignementMatierePrevisionnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrevisionnel,
             uint32_t& ANumeroCree) override;
  // Replaces the whole row, after checking the references it holds.
  void ModifierSurModele(
      uint32_t ANumeroAlignementMatierePrevisionnel,
      TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) override;
  // Its services leave it and its forecast teachers go.
  void Supprimer(uint32_t ANumeroAlignementMatierePrevisionnel) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauAlignementsMatierePrevisionnel,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiAlignementMatierePrevisionnel& Alignes() const;
};

}  // namespace calvane
