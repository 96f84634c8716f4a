#include "platform/jpeg.h"

#include "platform/bmp.h"
#include "platform/fileerror.h"
#include "platform/imagelimits.h"
#include "platform/pixelloop.h"
#include "platform/savefile.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg reports a fatal error by calling error_exit, which must not return. Ours longjmps back
// to the setjmp in one of the Run* functions below. Those functions hold nothing with a
// destructor, so the jump skips no C++ cleanup; everything that owns memory lives in the callers,
// which only see a false return and turn it into a FileError.

namespace {

// A hostile progressive file can hold thousands of tiny scans that each cost a pass over the
// whole picture.
constexpr int kMaxScans = 1000;

// libjpeg's own working memory. A progressive file keeps every coefficient of the picture; within
// the pixel cap that needs at most 512 MiB (four full-size components of 2 bytes a sample), and a
// request past this fails instead of growing further.
constexpr long kMaxLibraryMemory = 512L * 1024 * 1024;

enum class Failure { None, Library, Truncated, TooManyScans };

struct ErrorState {
  jpeg_error_mgr pub;  // first, so libjpeg's pointer to it is a pointer to the whole
  std::jmp_buf jump;
  Failure failure;
  int code;
  char message[JMSG_LENGTH_MAX];
  // Whether the frame header had been read when the data ran out, and the size it gave.
  bool sizeKnownAtEnd;
  JDIMENSION widthAtEnd;
  JDIMENSION heightAtEnd;
};

ErrorState *StateOf(j_common_ptr cinfo)
{
  return reinterpret_cast<ErrorState *>(cinfo->err);
}

[[noreturn]] void JumpOut(j_common_ptr cinfo, Failure failure)
{
  ErrorState *state = StateOf(cinfo);
  state->failure = failure;
  std::longjmp(state->jump, 1);
}

void ErrorExit(j_common_ptr cinfo)
{
  ErrorState *state = StateOf(cinfo);
  state->code = cinfo->err->msg_code;
  (*cinfo->err->format_message)(cinfo, state->message);
  JumpOut(cinfo, state->code == JERR_INPUT_EOF ? Failure::Truncated : Failure::Library);
}

void OutputMessage(j_common_ptr) {}

void InitErrors(ErrorState &state)
{
  jpeg_std_error(&state.pub);
  state.pub.error_exit = ErrorExit;
  state.pub.output_message = OutputMessage;  // warnings and traces go nowhere
  state.failure = Failure::None;
  state.code = 0;
  state.message[0] = '\0';
  state.sizeKnownAtEnd = false;
  state.widthAtEnd = 0;
  state.heightAtEnd = 0;
}

void ProgressMonitor(j_common_ptr cinfo)
{
  if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
    JumpOut(cinfo, Failure::TooManyScans);
}

// The source is the caller's bytes. Running out of them is an error at once: libjpeg's own memory
// source would pad with an end marker and decode grey, hiding the truncation.
void InitSource(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr cinfo)
{
  ErrorState *state = StateOf(reinterpret_cast<j_common_ptr>(cinfo));
  // The frame header allocates the component table only after its size fields were read whole, so
  // a table means the size is real even if the data ends inside the component list.
  if (cinfo->comp_info != nullptr) {
    state->sizeKnownAtEnd = true;
    state->widthAtEnd = cinfo->image_width;
    state->heightAtEnd = cinfo->image_height;
  }
  ERREXIT(cinfo, JERR_INPUT_EOF);
  return FALSE;
}

void SkipInput(j_decompress_ptr cinfo, long count)
{
  if (count <= 0) return;
  jpeg_source_mgr *src = cinfo->src;
  if (static_cast<unsigned long>(count) > src->bytes_in_buffer) {
    src->next_input_byte += src->bytes_in_buffer;
    src->bytes_in_buffer = 0;
    FillInput(cinfo);
    return;
  }
  src->next_input_byte += count;
  src->bytes_in_buffer -= static_cast<size_t>(count);
}

void TermSource(j_decompress_ptr) {}

struct DecodeJob {
  jpeg_decompress_struct cinfo;
  ErrorState errors;
  jpeg_source_mgr source;
  jpeg_progress_mgr progress;
  bool created;
};

struct DecodeJobDeleter {
  void operator()(DecodeJob *job) const
  {
    if (job->created) jpeg_destroy_decompress(&job->cinfo);
    delete job;
  }
};
using DecodeJobPtr = std::unique_ptr<DecodeJob, DecodeJobDeleter>;

[[gnu::noinline]] bool RunCreateDecompress(DecodeJob *job, const QByteArray *data)
{
  if (setjmp(job->errors.jump)) return false;
  jpeg_create_decompress(&job->cinfo);
  job->created = true;
  job->cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
  job->source.next_input_byte = reinterpret_cast<const JOCTET *>(data->constData());
  job->source.bytes_in_buffer = static_cast<size_t>(data->size());
  job->source.init_source = InitSource;
  job->source.fill_input_buffer = FillInput;
  job->source.skip_input_data = SkipInput;
  job->source.resync_to_restart = jpeg_resync_to_restart;
  job->source.term_source = TermSource;
  job->cinfo.src = &job->source;
  job->progress.progress_monitor = ProgressMonitor;
  job->cinfo.progress = &job->progress;
  return true;
}

[[gnu::noinline]] bool RunReadHeader(DecodeJob *job)
{
  if (setjmp(job->errors.jump)) return false;
  jpeg_read_header(&job->cinfo, TRUE);
  return true;
}

[[gnu::noinline]] bool RunStartDecompress(DecodeJob *job)
{
  if (setjmp(job->errors.jump)) return false;
  jpeg_start_decompress(&job->cinfo);
  return true;
}

// Bgrx: libjpeg writes the picture's own 32-bit pixels (blue, green, red, 0xFF in memory, which
// is QImage's Format_RGB32 on a little-endian machine), straight into the image's rows; it does so
// for grey, YCbCr and RGB pictures alike. Ink is converted here from a row of four samples.
enum class Pixels { Rgb, Bgrx, Cmyk, InvertedCmyk };

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr bool kPixelsAreBgrx = true;
#else
constexpr bool kPixelsAreBgrx = false;
#endif

int Scale(int a, int b)
{
  return (a * b + 127) / 255;
}

PIXEL_LOOP void RgbRow(const JSAMPLE *s, QRgb *out, JDIMENSION width)
{
  for (JDIMENSION x = 0; x < width; ++x, s += 3) out[x] = qRgb(s[0], s[1], s[2]);
}

PIXEL_LOOP void CmykRow(const JSAMPLE *s, QRgb *out, JDIMENSION width)
{
  for (JDIMENSION x = 0; x < width; ++x, s += 4) {
    const int k = 255 - s[3];
    out[x] = qRgb(Scale(255 - s[0], k), Scale(255 - s[1], k), Scale(255 - s[2], k));
  }
}

PIXEL_LOOP void InvertedCmykRow(const JSAMPLE *s, QRgb *out, JDIMENSION width)
{
  for (JDIMENSION x = 0; x < width; ++x, s += 4) out[x] = qRgb(Scale(s[0], s[3]), Scale(s[1], s[3]), Scale(s[2], s[3]));
}

// Reads every row into `bits` (32-bit pixels, `bytesPerLine` apart); `row` holds one decoded row.
[[gnu::noinline]] bool RunReadRows(DecodeJob *job, Pixels pixels, uchar *bits, qsizetype bytesPerLine,
                                   JSAMPLE *row)
{
  if (setjmp(job->errors.jump)) return false;
  jpeg_decompress_struct *cinfo = &job->cinfo;
  const JDIMENSION width = cinfo->output_width;
  while (cinfo->output_scanline < cinfo->output_height) {
    QRgb *out = reinterpret_cast<QRgb *>(bits + qsizetype(cinfo->output_scanline) * bytesPerLine);
    JSAMPROW rows[1] = {pixels == Pixels::Bgrx ? reinterpret_cast<JSAMPLE *>(out) : row};
    if (jpeg_read_scanlines(cinfo, rows, 1) != 1) return false;
    switch (pixels) {
    case Pixels::Rgb: RgbRow(row, out, width); break;
    case Pixels::Bgrx: break;
    case Pixels::Cmyk: CmykRow(row, out, width); break;
    case Pixels::InvertedCmyk: InvertedCmykRow(row, out, width); break;
    }
  }
  return true;
}

// Reads every row into the rows of a NewBmp24 file of the output's size.
[[gnu::noinline]] bool RunReadBgrRows(DecodeJob *job, QByteArray &file)
{
  if (setjmp(job->errors.jump)) return false;
  jpeg_decompress_struct *cinfo = &job->cinfo;
  while (cinfo->output_scanline < cinfo->output_height) {
    JSAMPROW rows[1] = {Bmp24Row(file, int(cinfo->output_scanline))};
    if (jpeg_read_scanlines(cinfo, rows, 1) != 1) return false;
  }
  return true;
}

[[gnu::noinline]] bool RunFinishDecompress(DecodeJob *job)
{
  if (setjmp(job->errors.jump)) return false;
  jpeg_finish_decompress(&job->cinfo);
  return true;
}

FileError ErrorOf(const ErrorState &state)
{
  switch (state.failure) {
  case Failure::Truncated: return FileError(JpegTruncatedReason);
  case Failure::TooManyScans: return FileError(QStringLiteral("JPEG data is invalid (too many scans)"));
  case Failure::Library:
    if (state.code == JERR_NO_SOI) return FileError(QStringLiteral("Not a JPEG file"));
    return FileError(QStringLiteral("JPEG data is invalid (%1)").arg(QString::fromLocal8Bit(state.message)));
  case Failure::None: break;
  }
  return FileError(QStringLiteral("JPEG data is invalid"));
}

DecodeJobPtr StartDecode(const QByteArray &data)
{
  // Every JPEG file starts with the start-of-image marker; anything else is not ours to read.
  if (data.size() < 2 || uchar(data[0]) != 0xFF || uchar(data[1]) != 0xD8)
    throw FileError(QStringLiteral("Not a JPEG file"));
  DecodeJobPtr job(new DecodeJob{});
  job->created = false;
  InitErrors(job->errors);
  job->cinfo.err = &job->errors.pub;
  if (!RunCreateDecompress(job.get(), &data)) throw ErrorOf(job->errors);
  return job;
}

struct EncodeJob {
  jpeg_compress_struct cinfo;
  ErrorState errors;
  jpeg_destination_mgr destination;
  JOCTET *buffer;
  size_t capacity;
  size_t used;
  bool created;
};

struct EncodeJobDeleter {
  void operator()(EncodeJob *job) const
  {
    if (job->created) jpeg_destroy_compress(&job->cinfo);
    std::free(job->buffer);
    delete job;
  }
};
using EncodeJobPtr = std::unique_ptr<EncodeJob, EncodeJobDeleter>;

EncodeJob *EncodeJobOf(j_compress_ptr cinfo)
{
  return static_cast<EncodeJob *>(cinfo->client_data);
}

void InitDestination(j_compress_ptr cinfo)
{
  EncodeJob *job = EncodeJobOf(cinfo);
  constexpr size_t kFirst = 64 * 1024;
  job->buffer = static_cast<JOCTET *>(std::malloc(kFirst));
  if (job->buffer == nullptr) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
  job->capacity = kFirst;
  job->destination.next_output_byte = job->buffer;
  job->destination.free_in_buffer = kFirst;
}

// libjpeg calls this when the whole buffer is full: grow it and go on after the bytes written.
boolean EmptyOutput(j_compress_ptr cinfo)
{
  EncodeJob *job = EncodeJobOf(cinfo);
  const size_t bigger = job->capacity * 2;
  auto *grown = static_cast<JOCTET *>(std::realloc(job->buffer, bigger));
  if (grown == nullptr) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 1);
  job->buffer = grown;
  job->destination.next_output_byte = grown + job->capacity;
  job->destination.free_in_buffer = bigger - job->capacity;
  job->capacity = bigger;
  return TRUE;
}

void TermDestination(j_compress_ptr cinfo)
{
  EncodeJob *job = EncodeJobOf(cinfo);
  job->used = job->capacity - job->destination.free_in_buffer;
}

[[gnu::noinline]] bool RunCreateCompress(EncodeJob *job)
{
  if (setjmp(job->errors.jump)) return false;
  jpeg_create_compress(&job->cinfo);
  job->created = true;
  job->cinfo.client_data = job;
  job->destination.init_destination = InitDestination;
  job->destination.empty_output_buffer = EmptyOutput;
  job->destination.term_destination = TermDestination;
  job->cinfo.dest = &job->destination;
  return true;
}

// `bits` holds 32-bit pixels `bytesPerLine` apart; `row` has room for one row of RGB samples.
// The rows to encode: row y starts at top + y * step. Direct rows go to libjpeg as they are, in
// `space` with `components` samples a pixel; otherwise they are 32-bit pixels that are copied
// into `row` as red, green, blue first.
struct SourceRows {
  const uchar *top;
  qint64 step;
  int width;
  int height;
  bool direct;
  J_COLOR_SPACE space;
  int components;
};

[[gnu::noinline]] bool RunCompress(EncodeJob *job, const SourceRows &source, int quality, JSAMPLE *row)
{
  if (setjmp(job->errors.jump)) return false;
  jpeg_compress_struct *cinfo = &job->cinfo;
  const int width = source.width;
  cinfo->image_width = JDIMENSION(width);
  cinfo->image_height = JDIMENSION(source.height);
  cinfo->input_components = source.components;
  cinfo->in_color_space = source.space;
  jpeg_set_defaults(cinfo);  // YCbCr with 2x2 luma sampling, JFIF marker, Huffman tables as given
  jpeg_set_quality(cinfo, quality, TRUE);
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    const uchar *line = source.top + qint64(cinfo->next_scanline) * source.step;
    if (source.direct) {
      JSAMPROW rows[1] = {const_cast<JSAMPLE *>(line)};
      jpeg_write_scanlines(cinfo, rows, 1);
      continue;
    }
    const QRgb *in = reinterpret_cast<const QRgb *>(line);
    for (int x = 0; x < width; ++x) {
      row[3 * x] = JSAMPLE(qRed(in[x]));
      row[3 * x + 1] = JSAMPLE(qGreen(in[x]));
      row[3 * x + 2] = JSAMPLE(qBlue(in[x]));
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(cinfo, rows, 1);
  }
  jpeg_finish_compress(cinfo);
  return true;
}

} // namespace

QSize ReadJpegSize(const QByteArray &data)
{
  DecodeJobPtr job = StartDecode(data);
  if (RunReadHeader(job.get())) return QSize(int(job->cinfo.image_width), int(job->cinfo.image_height));
  const ErrorState &state = job->errors;
  if (state.failure == Failure::Truncated && state.sizeKnownAtEnd)
    return QSize(int(state.widthAtEnd), int(state.heightAtEnd));
  // A frame header followed by the end marker: a size but no picture.
  if (state.failure == Failure::Library && (state.code == JERR_NO_IMAGE || state.code == JERR_SOF_NO_SOS) &&
      job->cinfo.comp_info != nullptr)
    return QSize(int(job->cinfo.image_width), int(job->cinfo.image_height));
  throw ErrorOf(state);
}

namespace {

// The decoder behind DecodeJpeg and DecodeJpegScaled; an empty `atLeast` decodes at full size.
QImage Decode(const QByteArray &data, QSize atLeast, QSize *fullSize)
{
  DecodeJobPtr job = StartDecode(data);
  if (!RunReadHeader(job.get())) throw ErrorOf(job->errors);
  jpeg_decompress_struct &cinfo = job->cinfo;
  if (!ImageSizeAllowed(cinfo.image_width, cinfo.image_height))
    throw FileError(QStringLiteral("JPEG image is too large"));
  if (fullSize) *fullSize = QSize(int(cinfo.image_width), int(cinfo.image_height));
  if (atLeast.width() > 0 && atLeast.height() > 0) {
    // The smallest of libjpeg's scales n/8 whose output (rounded up, as libjpeg rounds) still
    // covers the size asked for on both sides.
    const auto covers = [&](unsigned n) {
      return (cinfo.image_width * n + 7) / 8 >= unsigned(atLeast.width()) &&
             (cinfo.image_height * n + 7) / 8 >= unsigned(atLeast.height());
    };
    unsigned n = 1;
    while (n < 8 && !covers(n)) ++n;
    cinfo.scale_num = n;
    cinfo.scale_denom = 8;
  }

  Pixels pixels = Pixels::Rgb;
  switch (cinfo.jpeg_color_space) {
  case JCS_CMYK:
  case JCS_YCCK:
    cinfo.out_color_space = JCS_CMYK;
    pixels = cinfo.saw_Adobe_marker ? Pixels::InvertedCmyk : Pixels::Cmyk;
    break;
  case JCS_GRAYSCALE:
  case JCS_YCbCr:
  case JCS_RGB:
    cinfo.out_color_space = kPixelsAreBgrx ? JCS_EXT_BGRX : JCS_RGB;
    pixels = kPixelsAreBgrx ? Pixels::Bgrx : Pixels::Rgb;
    break;
  default: throw FileError(QStringLiteral("Unsupported JPEG colour format"));
  }
  if (!RunStartDecompress(job.get())) throw ErrorOf(job->errors);
  const int expected = pixels == Pixels::Rgb ? 3 : 4;
  if (cinfo.output_components != expected) throw FileError(QStringLiteral("Unsupported JPEG colour format"));

  QImage image(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
  if (image.isNull()) throw FileError(QStringLiteral("Not enough memory for the JPEG image"));
  std::vector<JSAMPLE> row(pixels == Pixels::Bgrx ? 0 : size_t(cinfo.output_width) * size_t(cinfo.output_components));
  if (!RunReadRows(job.get(), pixels, image.bits(), image.bytesPerLine(), row.data()))
    throw ErrorOf(job->errors);
  // Every row is in; what follows the last scan (normally just the end marker) cannot change them.
  RunFinishDecompress(job.get());
  return image;
}

} // namespace

QImage DecodeJpeg(const QByteArray &data) { return Decode(data, QSize(), nullptr); }

QImage DecodeJpegScaled(const QByteArray &data, QSize atLeast, QSize &fullSize)
{
  return Decode(data, atLeast, &fullSize);
}

QImage LoadJpegFile(const QString &path)
{
  try {
    return DecodeJpeg(ReadWholeFile(path));
  } catch (const FileError &e) {
    throw e.WithFile(path);
  }
}

namespace {

QByteArray Encode(const SourceRows &source, int quality)
{
  EncodeJobPtr job(new EncodeJob{});
  job->buffer = nullptr;
  job->capacity = 0;
  job->used = 0;
  job->created = false;
  InitErrors(job->errors);
  job->cinfo.err = &job->errors.pub;
  if (!RunCreateCompress(job.get())) throw ErrorOf(job->errors);
  std::vector<JSAMPLE> row(source.direct ? 0 : size_t(source.width) * 3);
  if (!RunCompress(job.get(), source, std::clamp(quality, 1, 100), row.data())) throw ErrorOf(job->errors);
  return QByteArray(reinterpret_cast<const char *>(job->buffer), qsizetype(job->used));
}

} // namespace

QByteArray EncodeJpeg(const QImage &image, int quality)
{
  if (image.isNull() || image.width() <= 0 || image.height() <= 0)
    throw FileError(QStringLiteral("The picture is empty"));
  const QImage source =
      image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
          ? image
          : image.convertToFormat(QImage::Format_ARGB32);
  // On a little-endian machine the pixels go to libjpeg as they lie (blue, green, red, unused).
  return Encode({source.constBits(), source.bytesPerLine(), source.width(), source.height(), kPixelsAreBgrx,
                 kPixelsAreBgrx ? JCS_EXT_BGRX : JCS_RGB, kPixelsAreBgrx ? 4 : 3},
                quality);
}

QByteArray EncodeJpegBgr(const BgrRows &rows, int quality)
{
  if (rows.top == nullptr || rows.width <= 0 || rows.height <= 0) throw FileError(QStringLiteral("The picture is empty"));
  return Encode({rows.top, rows.step, rows.width, rows.height, true, JCS_EXT_BGR, 3}, quality);
}

QByteArray DecodeJpegToBmp24(const QByteArray &data)
{
  DecodeJobPtr job = StartDecode(data);
  if (!RunReadHeader(job.get())) throw ErrorOf(job->errors);
  jpeg_decompress_struct &cinfo = job->cinfo;
  if (!ImageSizeAllowed(cinfo.image_width, cinfo.image_height))
    throw FileError(QStringLiteral("JPEG image is too large"));
  // libjpeg gives grey, YCbCr and RGB pictures as blue, green, red straight into the file's
  // rows; CMYK needs the conversion of the general decoder.
  if (cinfo.jpeg_color_space != JCS_GRAYSCALE && cinfo.jpeg_color_space != JCS_YCbCr &&
      cinfo.jpeg_color_space != JCS_RGB)
    return EncodeBmp24(DecodeJpeg(data));
  cinfo.out_color_space = JCS_EXT_BGR;
  if (!RunStartDecompress(job.get())) throw ErrorOf(job->errors);
  if (cinfo.output_components != 3) throw FileError(QStringLiteral("Unsupported JPEG colour format"));
  QByteArray file = NewBmp24(int(cinfo.output_width), int(cinfo.output_height));
  if (!RunReadBgrRows(job.get(), file)) throw ErrorOf(job->errors);
  RunFinishDecompress(job.get());
  return file;
}

void SaveJpegFile(const QString &path, const QImage &image, int quality)
{
  QByteArray bytes;
  try {
    bytes = EncodeJpeg(image, quality);
  } catch (const FileError &e) {
    throw e.WithFile(path);
  }
  SaveFileAtomically(path, bytes);
}
