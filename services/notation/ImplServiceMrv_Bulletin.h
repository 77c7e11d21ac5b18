#pragma once

// The report-card templates over the base's table. A change of a template keeps the school's
// ECTS setting in line with the templates, and a change of its internship display links the
// internships it shows to the periods that use it, each in one transaction with the template's
// row; a deleted template's classes move to the standard one. Main thread only.

#include "storage/tables/releves/ServiceBulletin.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceBulletin : public TServiceMorvex, public virtual IServiceBulletin {
  CALVANE_CLASSE(TServiceBulletin, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceBulletin)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeBulletin& ABulletin, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) override;
  void ModifierNom(uint32_t ANumeroBulletin, const std::string& ANom) override;
  void ModifierNumeroEntete(uint32_t ANumeroBulletin, uint32_t ANumeroEntete) override;
  void ModifierPublicationStage(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) override;
  void Supprimer(uint32_t ANumeroBulletin) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauBulletins,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiBulletin& Bulletins() const;
  // The row written and the ECTS setting followed, inside the caller's transaction.
  void EcrireEtSuivreECTS(uint32_t ANumeroBulletin, TypeBulletin& ABulletin);
};

}  // namespace calvane
