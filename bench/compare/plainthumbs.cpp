// plainthumbs OUTDIR FILE.jpg...: the plainest thumbnailer libjpeg allows, to set beside
// `quorlin-bench thumbs`: each file decoded at scale 1/8, shrunk to fit 75 x 75 by averaging the
// pixels each thumbnail pixel covers, and written as a 24-bit bitmap OUTDIR/<name>.bmp. No
// checks beyond libjpeg's own; it is a yardstick, not part of the program.
#include <cstdio>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

void PutU16(unsigned char *p, unsigned v) { p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; }
void PutU32(unsigned char *p, std::uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = (v >> (8 * i)) & 0xFF; }

// False means a file could not be opened or fully written; a fatal decoding error ends the whole
// process in libjpeg's standard handler instead.
bool Thumbnail(const char *in, const std::string &out)
{
  std::FILE *f = std::fopen(in, "rb");
  if (!f) return false;
  std::vector<unsigned char> bytes;
  unsigned char buffer[1 << 16];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);

  jpeg_decompress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), bytes.size());
  jpeg_read_header(&cinfo, TRUE);
  // Scale and colour space go between these two calls: reading the header resets them to defaults,
  // and starting the decoder fixes the output size from them.
  cinfo.scale_num = 1;
  cinfo.scale_denom = 8;
  // BGR is the byte order of a 24-bit bitmap, so the averages are stored below without swapping.
  cinfo.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&cinfo);
  const int w = int(cinfo.output_width), h = int(cinfo.output_height);
  std::vector<unsigned char> pixels(size_t(w) * h * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = pixels.data() + size_t(cinfo.output_scanline) * w * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  const int fullW = int(cinfo.image_width), fullH = int(cinfo.image_height);
  jpeg_destroy_decompress(&cinfo);

  // Fit into 75 x 75 keeping the shape.
  int tw = 75, th = 75;
  // The longer side gets 75 and the other is rounded to nearest, from the unscaled size: 1000 x
  // 750 gives th = 56750 / 1000 = 56.
  if (fullW >= fullH) th = (fullH * 75 + fullW / 2) / fullW; else tw = (fullW * 75 + fullH / 2) / fullH;
  // Bitmap rows are padded to a multiple of 4 bytes: 75 pixels take 225, so 228.
  const int stride = (tw * 3 + 3) / 4 * 4;
  // The zero fill also supplies the padding and the header fields not set below, among them "no
  // compression".
  std::vector<unsigned char> file(54 + size_t(stride) * th, 0);
  file[0] = 'B';
  file[1] = 'M';
  PutU32(&file[2], std::uint32_t(file.size()));
  PutU32(&file[10], 54);
  PutU32(&file[14], 40);
  PutU32(&file[18], std::uint32_t(tw));
  PutU32(&file[22], std::uint32_t(th));
  PutU16(&file[26], 1);
  PutU16(&file[28], 24);
  PutU32(&file[34], std::uint32_t(stride * th));
  for (int y = 0; y < th; ++y) {
    const int y0 = y * h / th, y1 = std::max(y0 + 1, (y + 1) * h / th);
    // A positive height in the header means rows run bottom up, so the top row goes last.
    unsigned char *o = &file[54 + size_t(th - 1 - y) * stride];
    for (int x = 0; x < tw; ++x) {
      // A picture 400 wide decodes to 50, so x = 0 would cover 0 to 0; the max keeps one pixel and
      // count above zero.
      const int x0 = x * w / tw, x1 = std::max(x0 + 1, (x + 1) * w / tw);
      unsigned sum[3] = {0, 0, 0};
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
          for (int c = 0; c < 3; ++c) sum[c] += pixels[(size_t(yy) * w + xx) * 3 + c];
      const unsigned count = unsigned((y1 - y0) * (x1 - x0));
      for (int c = 0; c < 3; ++c) o[3 * x + c] = (unsigned char)((sum[c] + count / 2) / count);
    }
  }
  std::FILE *o = std::fopen(out.c_str(), "wb");
  if (!o) return false;
  const bool ok = std::fwrite(file.data(), 1, file.size(), o) == file.size();
  // Closing comes first so that it happens even after a short write, and its flush can fail too.
  return std::fclose(o) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
  if (argc < 3) {
    std::fputs("usage: plainthumbs OUTDIR FILE.jpg...\n", stderr);
    return 2;
  }
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    const char *slash = std::strrchr(argv[i], '/');
    // The old extension stays: a/b.jpg becomes OUTDIR/b.jpg.bmp.
    const std::string out = std::string(argv[1]) + "/" + (slash ? slash + 1 : argv[i]) + ".bmp";
    if (!Thumbnail(argv[i], out)) {
      std::fprintf(stderr, "plainthumbs: %s failed\n", argv[i]);
      status = 1;
    }
  }
  return status;
}
