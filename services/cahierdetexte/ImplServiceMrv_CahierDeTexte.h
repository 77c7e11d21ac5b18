#pragma once

// The service of the homework-book entries. An entry is attached to a course, detached (with a
// detachment that remembers the course), or without course; detaching makes one detachment per
// course and call, and the last entry of a detachment takes it away when it goes, is merged or
// is attached again. Main thread only.

#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiCours;
class TXiDetachementCDT;
class TXiRelationCahierDeTexteElement;
class TXiRelationDetachementCDTRessource;

class TServiceCahierDeTexte : public TServiceMorvex, public virtual IServiceCahierDeTexte {
  CALVANE_CLASSE(TServiceCahierDeTexte, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCahierDeTexte)

 public:
  using TServiceMorvex::TServiceMorvex;

  // A course has at most one entry per first week: a second raises the creation refusal.
  void CreerSurModele(TypeCahierDeTexte& ACahierDeTexte, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) override;
  void CreerAvecContenu(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                        uint32_t ANumeroCategorie, const std::string& ATitre,
                        const std::string& ALibelle, uint32_t& ANumeroContenuCree,
                        uint32_t& ANumeroCree) override;
  void CreerAvecTravailAFaire(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TDateTime ADate,
                              const std::string& ALibelle, TypeGenreTravailAFaire AGenreTAF,
                              uint32_t& ANumeroTAFCree, uint32_t& ANumeroCree) override;
  // Onto the course's entry of the week when it has one, else onto a new one; the source
  // stays as it is.
  void CopierSurCoursEtDomaine(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                               const TypeDomaine& ADomaine, bool AAvecVisa, bool AActualiserDateTAF,
                               bool ACopierRelationTAFEleve, uint32_t& ANumeroCree) override;
  void Fusionner(uint32_t ANumeroCahierSrce, uint32_t ANumeroCahierDest, bool AAvecVisa,
                 bool AActualiserDateTAF, bool ACopierRelationTAFEleve) override;
  void Modifier(uint32_t ANumeroCahierDeTexte, TypeCahierDeTexte& ACahierDeTexte) override;
  void ModifierCours(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCours) override;
  // An entry whose weeks are all in ADomaine loses its course; otherwise the weeks of ADomaine
  // are copied onto a new entry without course (visas and pupil links kept, dates unchanged),
  // which is returned.
  void DetacherCoursTemporairement(uint32_t ANumeroCahier, const TypeDomaine& ADomaine,
                                   uint32_t& ANumeroCahierDetache) override;
  void RattacherCours(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                      const TypeDomaine& ADomaine) override;
  void ModifierPublication(uint32_t ANumeroCahierDeTexte, bool APublie) override;
  void ModifierCommentairePrive(uint32_t ANumeroCahierDeTexte,
                                const std::string& ACommentairePrive) override;
  void ModifierDomaineSurModificationPremierLundi(uint32_t ANumeroCahierDeTexte,
                                                  int32_t ADecalageDomaine,
                                                  const TypeDomaine& ADomaineAnnee) override;
  TRef<IResultat> VerifierTableauSurModificationDerniereDate(
      const std::vector<uint32_t>& ATableauCahierDeTexte, const TypeDomaine& ADomaineAnnee,
      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroCahierDeTexte, bool ASuppressionFichierExterne) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCahierDeTexte,
                                   bool ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;
  void DetacherCDTsDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                           std::vector<uint32_t>& ATableauCahierDeTexte) override;
  void RattacherAuCours(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                        bool AActualiserDateTAF) override;
  // Nothing, and no error, for an entry without detachment or a course that cannot take it.
  void RattacherAuCoursEtSemaine(uint32_t ANumeroCahier, uint32_t ANumeroCours,
                                 int32_t ANumeroSemaine, bool AActualiserDateTAF) override;
  void RattacherAutomatiquementLesCDTs(const std::vector<uint32_t>& ACDTsDetaches,
                                       const TypeDomaine& ADomaineImport,
                                       std::vector<uint32_t>& ACDTsEnEchec) override;
  void MAJDetachementSurSuppressionRessource(TypeGenreRessource AGenreRessource,
                                             uint32_t ANumeroRessource) override;
  void MAJDetachementSurChangementMatiere(uint32_t ANumeroMatiere1,
                                          uint32_t ANumeroMatiere2) override;
  void ModifierPlaceEtDureeSurConversion(uint32_t ANumeroDetachement, uint32_t ANouvellePlace,
                                         uint32_t ANouvelleDuree) override;
  void ReporterSemaineAppelDansDomaineAppelCours(uint32_t ANumeroDetachement,
                                                 int32_t ANumeroSemaine, uint32_t ANumeroCours,
                                                 bool AJusquALaFinDAnnee) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiCahierDeTexte& Cahiers() const;
  TXiCours& TableCours() const;
  TXiDetachementCDT& Detachements() const;
  TXiRelationDetachementCDTRessource& RessourcesDetachements() const;
  TXiRelationCahierDeTexteElement& Elements() const;

  // The entry of a live course for exactly that week; 0 otherwise.
  uint32_t CahierDeCoursEtSemaine(uint32_t ACours, int32_t ASemaine) const;
  void CopierContenu(uint32_t ASource, uint32_t ADestination, bool AAvecVisa,
                     bool AActualiserDateTAF, bool ACopierRelationTAFEleve);
  // Drops the pupil links of the entry's homework whose pupils no longer follow its course.
  void ElaguerEleves(uint32_t ACahier);
  // The detachment goes, with its resource links, when the entry is its only entry.
  void LibererDetachement(uint32_t ACahier);
  // The weeks of ASemaines in which the course's day is a bank holiday.
  TypeDomaine SemainesFerieesDuCours(uint32_t ACours, const TypeDomaine& ASemaines) const;
  // 0 when the course cannot be read.
  uint32_t CreerDetachement(uint32_t ACours, const TypeDomaine& ADomaine);
};

}  // namespace calvane
