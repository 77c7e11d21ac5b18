/*
 * Gathers the start-up declarations of the stored base in one call: first each module's own
 * registration function, then the metadata of one serialisable article class and of the exception
 * classes. Nothing is returned and no value passes from one call to the next here.
 */
#include "foundation/basestockee/EnregistrementStockage.h"

#include "foundation/basestockee/ArticleRuzXiSerialise.h"
#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/CommandeModificationParametreBase.h"
#include "foundation/basestockee/CommandeNotification.h"
#include "foundation/basestockee/ConversionNumerosIdents.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/InstanciateurBase.h"
#include "foundation/basestockee/RapportLectureBase.h"
#include "foundation/basestockee/RapportVerification.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/basestockee/RuzBaseEcriture.h"
#include "foundation/basestockee/RuzBaseTrans.h"
#include "foundation/basestockee/RuzDonnee.h"
#include "foundation/basestockee/RuzParametresBase.h"
#include "foundation/basestockee/RuzXi.h"
#include "foundation/basestockee/RuzXiClientServeur.h"

namespace calvane {

// A module that gains a registration function of its own has to be called from here, with its
// header included above.
void EnregistrerStockage() {
  EnregistrerRuzDonnee();
  EnregistrerRuzXi();
  EnregistrerRuzXiClientServeur();
  EnregistrerRuzBase();
  EnregistrerRuzBaseTrans();
  EnregistrerRuzBaseEcriture();
  EnregistrerRuzParametresBase();
  EnregistrerCommandeModification();
  EnregistrerCommandeModificationParametreBase();
  EnregistrerCommandeNotification();
  // Declares the error texts that the conversions between Ident and article number use when a
  // reference cannot be resolved.
  EnregistrerConversionReferences();
  EnregistrerRapportVerification();
  EnregistrerRapportLectureBase();
  EnregistrerInstanciateurBase();
  // The article class is declared through TObjetSerialisable, the exceptions below through
  // EExceptionSerialisable, each according to its family.
  TObjetSerialisable::DeclarerMetaInfo<TArticleRuzXiSerialise>();
  // The class is a template argument, so each exception needs its own line; its full definition
  // comes from the headers included above.
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerializationRuzDonnee>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionDeserializationRuzDonnee>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionEcritureFichier>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionEcritureCommande>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionLectureStream>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionRuz>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonLecture>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionFormatFichierInconnu>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionLectureCommandesSurConversion>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionAbandonPourRecuperationBackup>();
}

}  // namespace calvane
