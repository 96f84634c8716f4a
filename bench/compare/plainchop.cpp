// plainchop IN.jpg OUTDIR COLS ROWS QUALITY: the plainest chopper libjpeg allows, to set beside
// `quorlin-bench chop`: the picture decoded once, then each of COLS x ROWS equal pieces (cuts at
// k * W / COLS and k * H / ROWS) encoded straight from the decoded rows with libjpeg's defaults at
// the quality and written as OUTDIR/pR<row>C<column>.jpg. No checks beyond libjpeg's own; it is a
// yardstick, not part of the program.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

int main(int argc, char **argv)
{
  if (argc != 6) {
    std::fputs("usage: plainchop IN.jpg OUTDIR COLS ROWS QUALITY\n", stderr);
    return 2;
  }
  const int cols = std::atoi(argv[3]), rows = std::atoi(argv[4]), quality = std::atoi(argv[5]);
  std::FILE *f = std::fopen(argv[1], "rb");
  if (!f) return 1;
  std::vector<unsigned char> bytes;
  unsigned char buffer[1 << 16];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);

  jpeg_decompress_struct din;
  jpeg_error_mgr jerr;
  din.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&din);
  jpeg_mem_src(&din, bytes.data(), bytes.size());
  jpeg_read_header(&din, TRUE);
  din.out_color_space = JCS_RGB;
  jpeg_start_decompress(&din);
  const int w = int(din.output_width), h = int(din.output_height);
  std::vector<unsigned char> pixels(size_t(w) * h * 3);
  while (din.output_scanline < din.output_height) {
    JSAMPROW row = pixels.data() + size_t(din.output_scanline) * w * 3;
    jpeg_read_scanlines(&din, &row, 1);
  }
  jpeg_finish_decompress(&din);
  jpeg_destroy_decompress(&din);

  jpeg_compress_struct out;
  out.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&out);
  for (int r = 0; r < rows; ++r) {
    const int top = r * h / rows, bottom = (r + 1) * h / rows;
    for (int c = 0; c < cols; ++c) {
      const int left = c * w / cols, right = (c + 1) * w / cols;
      const std::string name = std::string(argv[2]) + "/pR" + std::to_string(r + 1) + "C" + std::to_string(c + 1) + ".jpg";
      std::FILE *o = std::fopen(name.c_str(), "wb");
      if (!o) return 1;
      jpeg_stdio_dest(&out, o);
      out.image_width = JDIMENSION(right - left);
      out.image_height = JDIMENSION(bottom - top);
      out.input_components = 3;
      out.in_color_space = JCS_RGB;
      jpeg_set_defaults(&out);
      jpeg_set_quality(&out, quality, TRUE);
      jpeg_start_compress(&out, TRUE);
      while (out.next_scanline < out.image_height) {
        JSAMPROW row = pixels.data() + (size_t(top) + out.next_scanline) * w * 3 + size_t(left) * 3;
        jpeg_write_scanlines(&out, &row, 1);
      }
      jpeg_finish_compress(&out);
      if (std::fclose(o) != 0) return 1;
    }
  }
  jpeg_destroy_compress(&out);
  return 0;
}
