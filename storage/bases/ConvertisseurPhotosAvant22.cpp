/*
 * Turns the loose photo files of three person tables into external-file rows of the base and links
 * each new row to its person. Executer finds the photo root and the external-file service once,
 * then runs the same template over teachers, pupils and staff. Each person with a readable photo
 * file gets a transaction of their own, so a standard exception costs that person alone.
 */
#include "storage/bases/ConvertisseurPhotosAvant22.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

// The whole content of a regular file; false when there is none or it cannot be read.
bool LirePhotoAvant22(const std::string& AChemin, std::string& AOctets) {
  // The error_code overload makes a missing or unreachable path answer false instead of throwing.
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(AChemin, erreur)) return false;
  std::ifstream fichier(AChemin, std::ios::binary);
  if (!fichier) return false;
  // An empty file counts as read and leads to a row of size 0.
  AOctets.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  return !fichier.bad();
}

}  // namespace

void TConvertisseurPhotosAvant22_0_0::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* fichiers =
      dynamic_cast<TXiFichierExterne*>(FBase.GetTableFromType(TXiFichierExterne::ClasseStatique()));
  if (!fichiers) return;
  const std::string racine = fichiers->GetRepertoireRacine(kGenrePhoto);
  // A base whose configuration gives the photos no folder has none to convert.
  if (racine.empty()) return;
  // Without the base's external-file service no row can be made: the base is left as read.
  const TRef<IServiceFichierExterne> service = ServiceDeBase<IServiceFichierExterne>(&FBase);
  if (!service) return;
  ConvertirPhotos<TXiProfesseur>(*service, racine, RepertoirePhotos(GI_Professeur));
  ConvertirPhotos<TXiEleve>(*service, racine, RepertoirePhotos(GI_Eleve));
  ConvertirPhotos<TXiPersonnel>(*service, racine, RepertoirePhotos(GI_Personnel));
}

template <class X>
void TConvertisseurPhotosAvant22_0_0::ConvertirPhotos(IServiceFichierExterne& AService,
                                                      const std::string& ARacine,
                                                      const std::string& ASousRepertoire) {
  // A missing table, or one of another class, ends this kind of person only; Executer goes on with
  // the next.
  auto* table = dynamic_cast<X*>(FBase.GetTableFromType(X::ClasseStatique()));
  if (!table) return;
  for (uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    // With Ident 1234 the path is the sub-folder, a backslash and "1234.jpg". This relative form
    // goes into the row; the root is joined to it only for reading.
    const std::string relatif =
        ASousRepertoire + "\\" + std::to_string(table->Donnees(numero).Ident) + ".jpg";
    std::string octets;
    // Reading comes before the transaction, so a person without a photo file opens none.
    if (!LirePhotoAvant22(TXiFichierExterne::JoindreChemin(ARacine, relatif), octets)) continue;
    TRef<ITransactionBase> transaction;
    try {
      FBase.CreerTransaction(false, transaction);
      auto article = table->Donnees(numero);
      // article is a copy, so a new link reaches the table only through Modifier. When the photo
      // is already set, the transaction is committed without a change.
      if (article.NumeroFichierExternePhoto == 0) {
        uint32_t cree = 0;
        AService.CreerEnregistrement(relatif, kGenrePhoto, static_cast<int64_t>(octets.size()),
                                     TXiFichierExterne::ChecksumOctets(octets), cree);
        // cree stays 0 when the service hands back no row number; the person is then left
        // unlinked.
        if (cree != 0) {
          article.NumeroFichierExternePhoto = cree;
          table->Modifier(numero, article);
        }
      }
      // Row and link share one commit, so a failure in Modifier rolls the new row back too. The
      // pointer is tested because CreerTransaction may throw before filling it.
      if (transaction) transaction->Commit();
    } catch (const std::exception&) {
      // The next person is tried.
      if (transaction) transaction->Rollback();
    }
  }
}

std::unique_ptr<TObjetInterfacable> CreerConvertisseurPhotosAvant22_0_0(TRuzBaseMrv& ARuzBase) {
  return CreerPossede<TConvertisseurPhotosAvant22_0_0>(ARuzBase.BaseXi());
}

}  // namespace calvane
