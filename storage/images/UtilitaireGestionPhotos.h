#pragma once

// What every printed logo, signature and photo goes through: stored bytes decoded by their
// file extension into a JPEG picture, and a JPEG picture shrunk to limits.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "storage/images/ImageJPEG.h"

namespace calvane {

// Quality of the pictures converted from stored bytes.
inline constexpr int kQualiteConversionJPEG = 90;

// The picture of these bytes, named by a file extension with its dot (".jpg" or ".jpeg" kept as
// they are, ".bmp", ".gif" and ".png" drawn on white and encoded at AQualite, in any case); none
// for another extension, bytes of another format, bytes that do not decode or a picture above
// the stored-picture bound. ATaille is the new picture's encoded length. Never raises.
std::unique_ptr<TImageJPEG> ConvertirImageEnJPEG(const std::vector<uint8_t>& AOctets,
                                                 std::string_view AExtension, int64_t& ATaille,
                                                 int AQualite);
// The same at quality 90.
std::unique_ptr<TImageJPEG> ConvertirOctetsImageEnJPEG(const std::vector<uint8_t>& AOctets,
                                                       std::string_view AExtension);
// The picture decoded as ConvertirImageEnJPEG does, raising EErreurImage or, for another
// extension, "Extension non gérée".
std::unique_ptr<TImageBitmap> ChargerImageSelonExtension(const std::vector<uint8_t>& AOctets,
                                                         std::string_view AExtension);

// While the picture's encoded length exceeds ATailleMax, it is resampled within the maxima
// (keeping its proportions) and encoded again at its quality, the maxima then taking their nine
// tenths; a picture within the byte limit is left as it is, whatever its sides. The reduction
// stops before a maximum falls below one pixel, keeping the smallest picture reached. ATaille
// is the final encoded length. Raises EErreurImage when the picture does not decode.
void ReduireImageJPEG(TImageJPEG& AImage, int AHauteurMax, int ALargeurMax, int64_t& ATaille,
                      int64_t ATailleMax);

}  // namespace calvane
