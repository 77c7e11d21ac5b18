#pragma once

// The service of the documents attached to elements: a web address, or a file among the
// external files named in its owner's folder. Main thread only.

#include "storage/tables/cahierdetexte/ServiceDocumentJoint.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDocumentJoint : public TServiceMorvex,
                              public virtual IServiceDocumentJoint,
                              public virtual IServiceDocumentJointServeur {
  CALVANE_CLASSE(TServiceDocumentJoint, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDocumentJoint, IServiceDocumentJointServeur)

 public:
  using TServiceMorvex::TServiceMorvex;

  // A file whose address is empty takes its label as address.
  void CreerDocumentDetache(uint32_t ANumeroProfesseur, const std::string& AAdressePhysique,
                            const std::string& ALibellePublie, const std::vector<uint8_t>& AStream,
                            TypeNatureLienExterne ANatureDocument, uint32_t& ANumeroCree) override;
  void CreerAvecElement(uint32_t ANumeroProfesseur, const std::string& AAdressePhysique,
                        const std::string& ALibellePublie, const std::vector<uint8_t>& AStream,
                        TypeNatureLienExterne ANatureDocument, TypeGenreElementCDT AGenreElementCDT,
                        uint32_t& ANumeroContenuCours, uint32_t& ANumeroTravailAFaire,
                        const TypeClasseurEdition& AClasseur, uint32_t& ANumeroCahierDeTexteCree,
                        uint32_t& ANumeroDossierProgressionCree, uint32_t& ANumeroCree) override;
  // The element goes into the binder only when the binder is made for it.
  void AjouterAElement(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProfesseur,
                       TypeGenreElementCDT AGenreElementCDT, uint32_t& ANumeroContenuCours,
                       uint32_t& ANumeroTravailAFaire, const TypeClasseurEdition& AClasseur,
                       uint32_t& ANumeroCahierDeTexteCree,
                       uint32_t& ANumeroDossierProgressionCree) override;
  void Modifier(uint32_t ANumeroDocumentJoint, const std::string& AAdressePhysique,
                const std::vector<uint8_t>& AStream) override;
  void ModifierLibellePublie(uint32_t ANumeroDocumentJoint,
                             const std::string& ALibellePublie) override;
  void Supprimer(uint32_t ANumeroDocumentJoint, bool ASuppressionFichierExterne,
                 bool ASuppressionElementCDT) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentJoint,
                                   bool ASuppressionFichierExterne, bool ASuppressionElementCDT,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RecupererSurLeClient(uint32_t ANumeroDocumentJoint,
                                       std::vector<uint8_t>& AStream) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiDocumentJoint& Documents() const;
  uint32_t CreerDocument(uint32_t AProfesseur, const std::string& AAdressePhysique,
                         const std::string& ALibellePublie, const std::vector<uint8_t>& AStream,
                         TypeNatureLienExterne ANature);
  // The binder and the element, made when missing, then the document's link.
  void Rattacher(uint32_t ADocument, uint32_t AProfesseur, TypeGenreElementCDT AGenre,
                 uint32_t& AContenu, uint32_t& ATravail, const TypeClasseurEdition& AClasseur,
                 uint32_t& ACahier, uint32_t& ADossier, bool ANouveauDocument);
};

}  // namespace calvane
