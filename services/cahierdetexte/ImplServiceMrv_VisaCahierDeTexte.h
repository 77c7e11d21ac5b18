/*
 * Declares a service over one table of visas, with two ways to create a visa, two fields that can
 * be changed afterwards, and deletion. Changes and deletion exist both for one visa and for a
 * list, and the list forms return an IResultat.
 */
#pragma once

// The service of the homework-book visas. Main thread only.

#include "services/cahierdetexte/ServiceMrv_VisaCahierDeTexte.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceVisaCahierDeTexte : public TServiceMorvex, public virtual IServiceVisaCahierDeTexte {
  CALVANE_CLASSE(TServiceVisaCahierDeTexte, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceVisaCahierDeTexte)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The article is taken by non-const reference, so a caller needs a variable of its own to pass.
  void CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte, uint32_t& ANumeroCree) override;
  // The author is given by genre and number together. The entry, the author and the date are set
  // here, and this class offers a later change for the date only.
  void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreIndividuAuteur AGenreIndividu,
             uint32_t ANumeroIndividu, TDateTime ADateVisa, uint32_t& ANumeroCree) override;
  void ModifierDateVisa(uint32_t ANumeroVisaCahierDeTexte, TDateTime ADateVisa) override;
  // AOption goes to the shared list helper together with the numbers, and the helper's result is
  // returned.
  TRef<IResultat> ModifierDateVisaTableau(const std::vector<uint32_t>& ATableauVisasCahierDeTexte,
                                          TDateTime ADateVisa,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierCommentaire(uint32_t ANumeroVisaCahierDeTexte,
                           const std::string& ACommentaire) override;
  TRef<IResultat> ModifierCommentaireTableau(
      const std::vector<uint32_t>& ATableauVisasCahierDeTexte, const std::string& ACommentaire,
      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroVisaCahierDeTexte) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauVisasCahierDeTexte,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Const, yet it gives a modifiable table, as the rows belong to the base.
  TXiVisaCahierDeTexte& Visas() const;
};

}  // namespace calvane
