/*
 * Declares the service that creates, edits and deletes the subjects of a school base. Two creation
 * methods take either a filled record or separate fields, and a family of setters each change one
 * property of one subject. Many setters have a list version that applies the same value to several
 * subjects and returns an IResultat. The meta-subject label derived from a subject label comes
 * from a dictionary loaded once from a file, so the path of that file has to be fixed before
 * anything needs a derivation.
 */
#pragma once

// The subjects of a school base: each new subject gets the meta-subject its label names, the
// "non désignée" and room-reservation subjects are found or made on demand, and a deleted
// subject first gives its courses to the "non désignée" one. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "schooldata/matieres/ServiceMatiere.h"
#include "services/cours/NumeroArticleParametre.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Virtual inheritance keeps a single IServiceMatiere subobject even if several bases lead to the
// interface.
class TServiceMatiere : public TServiceMorvex, public virtual IServiceMatiere {
  CALVANE_CLASSE(TServiceMatiere, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMatiere)

 public:
  using TServiceMorvex::TServiceMorvex;

  // AMatiere is taken by non-const reference, so the caller's record may be changed by the call.
  // The number of the new row comes back in ANumeroCree, since the method returns nothing.
  void CreerSurModele(TypeMatiere& AMatiere, bool AAvecInitContraintes,
                      uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
             TColor ACouleur, bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes,
             uint32_t& ANumeroCree) override;
  void ChercherOuCreerNonDesignee(uint32_t& ANumeroCree) override;
  void ChercherOuCreerReservationSalle(uint32_t& ANumeroCree) override;
  void ModifierOrigineCreation(uint32_t ANumeroMatiere,
                               TypeOrigineCreationMatiere AOrigineCreation) override;
  void ModifierCode(uint32_t ANumeroMatiere, const std::string& ACode) override;
  void ModifierLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle) override;
  void ModifierCodeEtLibelle(uint32_t ANumeroMatiere, const std::string& ACode,
                             const std::string& ALibelle) override;
  void ModifierLibelleLong(uint32_t ANumeroMatiere, const std::string& ALibelleLong) override;
  void ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleurMatiere) override;
  // The list versions take an option and return a result, where the single-row setters return
  // nothing and so can signal a failure only by throwing. This gives the caller a way to learn
  // what happened over the whole list.
  TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauMatieres,
                                         TColor ACouleurMatiere,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierEffectifParGroupe(uint32_t ANumeroMatiere, uint32_t AEffectifParGroupe) override;
  TRef<IResultat> ModifierEffectifParGroupeTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                   uint32_t AEffectifParGroupe,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const std::vector<uint32_t>& ATableauMatieres,
                                            uint32_t ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierMetaMatiere(uint32_t ANumeroMatiere, uint32_t ANumeroMetaMatiere) override;
  TRef<IResultat> ModifierMetaMatiereTableau(const std::vector<uint32_t>& ATableauMatieres,
                                             uint32_t ANumeroMetaMatiere,
                                             TypeOptionOperationTableau AOption) override;
  // Unlike ModifierMetaMatiere, the caller names no meta-subject here, only the subject that is to
  // receive one.
  void AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere) override;
  void ModifierEstSpecialite(uint32_t ANumeroMatiere, bool AEstSpecialite) override;
  TRef<IResultat> ModifierEstSpecialiteTableau(const std::vector<uint32_t>& ATableauMatieres,
                                               bool AEstSpecialite,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierEstLVE(uint32_t ANumeroMatiere, bool AEstLVE) override;
  TRef<IResultat> ModifierEstLVETableau(const std::vector<uint32_t>& ATableauMatieres, bool AEstLVE,
                                        TypeOptionOperationTableau AOption) override;
  // Both forcing arguments widen what may be deleted: one covers blocking data, the other courses
  // by their status. SupprimerTableau and SupprimerToutes take the same pair, so a change to one
  // signature concerns all three.
  void Supprimer(uint32_t ANumeroMatiere, TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMatieres,
                                   TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                  TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                  TypeOptionOperationTableau AOption) override;

  // The subject file read at the first derivation of a label; "Matieres.dbf" beside the
  // program unless set before.
  void FixerCheminFichierMatieres(std::string AChemin) {
    // The path is taken by value and moved into the field, so a temporary passed in costs no extra
    // copy. A call made after FDictMatieres has been filled does not change the labels already
    // loaded.
    FCheminFichierMatieres = std::move(AChemin);
    FCheminFixe = true;
  }

 protected:
  void DeclarerProxies() override;

 private:
  std::string LibelleMetaMatiereDeMatiere(const std::string& ALibelle);
  uint32_t ChercherOuCreerMetaMatiereParDefaut(const std::string& ALibelle,
                                               TypeOrigineCreationMatiere AOrigine);
  uint32_t ChercherOuCreerMatiereSpeciale(TypeOrigineCreationMatiere AOrigine,
                                          const std::string& ALibelle);

  // Meta-subject label by normalised subject label; filled once, at its first use.
  std::map<std::string, std::string> FDictMatieres;
  std::string FCheminFichierMatieres;
  // Records that a path was set explicitly, so the choice of the default file does not have to be
  // guessed from the content of FCheminFichierMatieres.
  bool FCheminFixe = false;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMatiere();

}  // namespace calvane
