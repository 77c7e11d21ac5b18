#pragma once

#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/compression/I_CompresseurHttp.h"

namespace calvane {

CALVANE_EXCEPTION(ECompressionHttp, Exception);

// Base of the compressors: accepts no coding by itself.
class TCompresseurHttp : public TObjetInterfacable, public virtual ICompresseurHttp {
  CALVANE_CLASSE(TCompresseurHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ICompresseurHttp)

 public:
  bool AccepteFormat(const std::string& AFormat, const std::string& AUserAgent) override;
  // True unless an item other than "*" names a coding that AccepteFormat accepts.
  bool AccepteJoker(const TListeFormatsCompressionHttp& AListe,
                    const std::string& AUserAgent) override;
  void CompresserChaine(std::string&) override {}
  void Compresser(std::string&) override {}
  std::function<std::string(std::string_view)> CompressionDetachee() override { return {}; }
};

// Raw deflate (level 1, window bits -15), refused to the old browsers that mishandle it.
class TZCompresseurHttp : public TCompresseurHttp {
  CALVANE_CLASSE(TZCompresseurHttp, TCompresseurHttp)

 public:
  // Bound of what Decompresser produces: a small stream cannot expand without limit.
  static constexpr size_t C_TailleMaxDecompressee = 256u * 1024 * 1024;

  bool AccepteFormat(const std::string& AFormat, const std::string& AUserAgent) override;
  // Raises ECompressionHttp "Erreur de compression.".
  void CompresserChaine(std::string& ATexte) override;
  void Compresser(std::string& AOctets) override;
  // Raw deflate keeps its state per thread.
  std::function<std::string(std::string_view)> CompressionDetachee() override;
  // Raises ECompressionHttp "Erreur de Decompression.".
  void Decompresser(std::string& AOctets, size_t ATailleMax = C_TailleMaxDecompressee);
};

}  // namespace calvane
