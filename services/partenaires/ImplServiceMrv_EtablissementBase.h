/*
 * Declares the service behind IServiceEtablissementBase. The class adds no data member of its own,
 * so what its methods share is the base reached through TServiceMorvex. Methods taking
 * ANumeroEtablissementBase work on a row of the base's own table, which in turn names an
 * establishment in another table; the two kinds of number must not be mixed. Changes are made by
 * single-row setters, and the list methods and the merge are built on top of those.
 */
#pragma once

// The establishments the base itself manages: creation that reuses the establishment of a
// known national number, field setters, and the merge of sites into one, which moves their
// data to the destination, hands it the principal rank when a principal source goes and
// records the outcome in the base's journal, everything or nothing. Main thread only.

#include "schooldata/etablissements/ServiceEtablissementBase.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceEtablissementBase : public TServiceMorvex, public virtual IServiceEtablissementBase {
  CALVANE_CLASSE(TServiceEtablissementBase, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEtablissementBase)

 public:
  using TServiceMorvex::TServiceMorvex;

  // ANumeroCree receives the number of the base row, not that of the establishment found or
  // created along the way.
  void Creer(TypeRangEtablissement ARang, const std::string& ANom, const std::string& ANumeroRNE,
             uint32_t& ANumeroCree) override;
  void ModifierRang(uint32_t ANumeroEtablissementBase, TypeRangEtablissement ARang) override;
  void ModifierSensible(uint32_t ANumeroEtablissementBase, bool ASensible) override;
  void ModifierNumeroRNESconet(uint32_t ANumeroEtablissementBase,
                               const std::string& ANumeroRNESconet) override;
  void ModifierDateFichiersSconet(uint32_t ANumeroEtablissementBase,
                                  TDateTime ADateFichiersSconet) override;
  void ModifierAnneeScolaireSconet(uint32_t ANumeroEtablissementBase,
                                   int32_t AAnneeScolaireSconet) override;
  void ModifierMotDePasseSynchroSconet(uint32_t ANumeroEtablissementBase,
                                       const TypeMotDePasseChiffre& AMotDePasse) override;
  void ModifierInfosSynchroSconet(uint32_t ANumeroEtablissementBase,
                                  const std::vector<uint8_t>& ACertificat,
                                  const TypeMotDePasseChiffre& AMotDePasse,
                                  const std::string& AReferenceClient) override;
  void ModifierOrigineConstruction(uint32_t ANumeroEtablissementBase,
                                   TypeOrigineConstruction AOrigineConstruction) override;
  TRef<IResultat> ModifierOrigineConstructionTableau(
      const std::vector<uint32_t>& ATableauEtablissements,
      TypeOrigineConstruction AOrigineConstruction, TypeOptionOperationTableau AOption) override;
  void ModifierCheminExportCalVane(uint32_t ANumeroEtablissementBase,
                                   const std::string& ACheminExportCalVane) override;
  void ModifierNumeroHebergement(uint32_t ANumeroEtablissementBase,
                                 const std::string& ANumeroHebergement) override;
  void ModifierCheminExportSocleEnt(uint32_t ANumeroEtablissementBase,
                                    const std::string& ACheminExportSocleEnt) override;
  void ModifierExportationSocleEnt(uint32_t ANumeroEtablissementBase,
                                   const TypeExportationSocleEnt& AExportationSocleEnt) override;
  void ModifierSocleEntPartenaire(uint32_t ANumeroEtablissementBase,
                                  TypeSocleEntPartenaire ASocleEntPartenaire) override;
  // Points the base row at another establishment; the establishments themselves are not changed.
  void ModifierEtablissement(uint32_t ANumeroEtablissementBase,
                             uint32_t ANumeroEtablissement) override;
  void ModifierEnteteParDefaut(uint32_t ANumeroEtablissementBase, uint32_t ANumeroEntete) override;
  TRef<IResultat> ModifierEnteteParDefautTableau(
      const std::vector<uint32_t>& ATableauEtablissementsBase, uint32_t ANumeroEntete,
      TypeOptionOperationTableau AOption) override;
  // Sources and destination are all base row numbers. On failure the exception reaches the caller
  // after the journal line has been attempted.
  void TransfererEtablissementsDansUnEtablissement(
      uint32_t ANumeroEtablissementDest,
      const std::vector<uint32_t>& ATableauEtablissements) override;
  void Supprimer(uint32_t ANumeroEtablissementBase) override;

 protected:
  // Adds the row-number declarations to the proxy registered for the interface, so that the
  // invocation layer knows the table behind each declared number.
  void DeclarerProxies() override;

 private:
  // The template's body stands in the .cpp, so it can be instantiated there and not from other
  // files that include this header.
  template <class F>
  void ModifierChamp(uint32_t ANumeroEtablissementBase, F&& AChangement);
};

}  // namespace calvane
