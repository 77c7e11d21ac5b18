/*
 * Gives two texts for a row of the establishment base: the name of the establishment it refers to,
 * found by the request object, and the date of its Sconet files, read from the row itself.
 */
#include "schooldata/visu/RequetesVisu_EtablissementBase.h"

#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"

namespace calvane {

std::string TRequetesVisuEtablissementBase::NomEtablissement(uint32_t AEtablissementBase) const {
  TypeEtablissement etablissement;
  return FRequetes.LireEtablissement(AEtablissementBase, etablissement) ? etablissement.Nom
                                                                        : std::string();
}

std::string TRequetesVisuEtablissementBase::DateFichiersSconet(uint32_t AEtablissementBase,
                                                               std::string_view AFormat) const {
  const TypeEtablissementBase* ligne =
      AEtablissementBase == 0 ? nullptr : FEtablissementsBase.Article(AEtablissementBase, 0);
  // Zero and negative dates both count as no date, so FormaterDate is given only values above 0.
  // AFormat is passed to it unchanged.
  if (!ligne || ligne->DateFichiersSconet <= 0) return {};
  return FormaterDate(AFormat, ligne->DateFichiersSconet);
}

}  // namespace calvane
