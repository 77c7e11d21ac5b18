// The repair patches of the family's list that act through the services of
// the teaching structure and of the pupils: weights of the subjects in the
// classes, meta-subjects of the subjects, transcript templates of the
// classes, diploma details of the pupils.

#include <exception>
#include <set>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"
#include "storage/tables/matieres/ServiceRelationClasseMatiere.h"

namespace calvane {

void TListePatcheursRuzBaseMorvex::NormaliserPoidsClasseMatiere() {
  const TRef<IServiceRelationClasseMatiere> service =
      ServiceDeBase<IServiceRelationClasseMatiere>(FBaseMrv);
  if (!service) return;
  try {
    service->NormaliserPoids();
  } catch (const std::exception&) {
  }
}

void TListePatcheursRuzBaseMorvex::AffecterMetaMatieresParDefautManquantes() {
  const TRef<IServiceMatiere> service = ServiceDeBase<IServiceMatiere>(FBaseMrv);
  auto* matieres = TableDeBaseSiPresente<TXiMatiere>(*FBaseMrv);
  auto* metaMatieres = TableDeBaseSiPresente<TXiMetaMatiere>(*FBaseMrv);
  if (!service || !matieres || !metaMatieres) return;
  for (uint32_t matiere : matieres->ListeNumeros()) {
    // The empty subject has no meta-subject and may not change.
    if (!matieres->ArticleExiste(matiere) || !matieres->ArticleModifiable(matiere)) continue;
    const uint32_t meta = matieres->Donnees(matiere).NumeroMetaMatiere;
    if (meta != 0 && metaMatieres->ArticleExiste(meta)) continue;
    try {
      service->AffecterMetaMatiereParDefaut(matiere);
    } catch (const std::exception&) {
    }
  }
}

void TListePatcheursRuzBaseMorvex::DonnerMaquetteReleveStandardClasses() {
  const TRef<IServiceClasse> service = ServiceDeBase<IServiceClasse>(FBaseMrv);
  auto* classes = TableDeBaseSiPresente<TXiClasse>(*FBaseMrv);
  auto* maquettes = TableDeBaseSiPresente<TXiMaquetteReleve>(*FBaseMrv);
  if (!service || !classes || !maquettes) return;
  const uint32_t standard = maquettes->MaquetteStandard;
  if (standard == 0 || !maquettes->ArticleExiste(standard)) return;
  for (uint32_t classe : classes->ListeNumeros()) {
    // The placeholder class may not change.
    if (!classes->ArticleExiste(classe) || !classes->ArticleModifiable(classe)) continue;
    const uint32_t maquette = classes->Donnees(classe).NumeroMaquetteReleve;
    if (maquette != 0 && maquettes->ArticleExiste(maquette)) continue;
    try {
      service->ModifierMaquetteReleve(classe, standard);
    } catch (const std::exception&) {
    }
  }
}

void TListePatcheursRuzBaseMorvex::CreerInfosBrevetElevesManquantes() {
  const TRef<IServiceInfosBrevetEleve> service = ServiceDeBase<IServiceInfosBrevetEleve>(FBaseMrv);
  auto* eleves = TableDeBaseSiPresente<TXiEleve>(*FBaseMrv);
  auto* infos = TableDeBaseSiPresente<TXiInfosBrevetEleve>(*FBaseMrv);
  auto* paliers = TableDeBaseSiPresente<TXiPalier>(*FBaseMrv);
  if (!service || !eleves || !infos || !paliers) return;
  std::set<uint32_t> avecInfos;
  for (uint32_t info : infos->ListeNumeros())
    if (infos->ArticleExiste(info)) avecInfos.insert(infos->Donnees(info).NumeroEleve);
  // As a new pupil gets them: the third level, no pillar link.
  const uint32_t palier3 = paliers->GetPalier3();
  for (uint32_t eleve : eleves->ListeNumeros()) {
    if (!eleves->ArticleExiste(eleve) || avecInfos.contains(eleve)) continue;
    uint32_t cree = 0;
    try {
      service->Creer(eleve, palier3, 0, cree);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace calvane
