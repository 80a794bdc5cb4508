/*
 * Copies meshes into GPU buffers, working out their bounds and translucency on the way, and frees
 * the copies once they go unused. get() finds the entry by the mesh's address, calls upload() when
 * the entry is new, expired or of another revision, and stamps the frame that collect() later
 * judges by. The weak pointer in an entry tells a live mesh from a reused address without keeping
 * the mesh alive. The GL context must be current whenever copies are made or freed, the destructor
 * included.
 */
#include "platform/sdl_gl/render/mesh_cache.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/sdl_gl/render/color_bytes.h"
#include "platform/sdl_gl/render/gl_api.h"

namespace ballast::render {

namespace {
// Position and normal as floats, colour as four bytes.
constexpr int kStride = 28;
// Frames a mesh may go undrawn before its GPU copy is freed.
constexpr long long kUnusedFrames = 600;

void release(GpuMesh& g) {
  if (g.vao) gl::DeleteVertexArrays(1, &g.vao);
  if (g.vbo) gl::DeleteBuffers(1, &g.vbo);
  if (g.ibo) gl::DeleteBuffers(1, &g.ibo);
  g = GpuMesh{};
}

}  // namespace

MeshCache::~MeshCache() { clear(); }

void MeshCache::clear() {
  for (auto& [key, g] : meshes_) release(g);
  meshes_.clear();
}

const GpuMesh* MeshCache::get(const std::shared_ptr<const Mesh>& mesh, long long frame) {
  // A new entry starts with an empty weak pointer, which counts as expired, so the first call
  // uploads even at revision 0. The mesh itself must not be null.
  GpuMesh& g = meshes_[mesh.get()];
  // an expired entry means another mesh now lives at the old one's address
  if (g.source.expired() || g.revision != mesh->revision) {
    g.source = mesh;
    g.revision = mesh->revision;
    upload(*mesh, g);
  }
  g.lastUsed = frame;
  return g.indexCount > 0 ? &g : nullptr;
}

void MeshCache::collect(long long frame) {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // A copy last fetched at frame 100 is kept through frame 700 and freed from 701 on, if its
    // mesh still lives.
    if (it->second.source.expired() || frame - it->second.lastUsed > kUnusedFrames) {
      release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshCache::upload(const Mesh& m, GpuMesh& g) {
  const size_t n = m.positions.size();
  g.indexCount = 0;
  // get() returns null for a count of 0 and has already noted the revision, so a mesh refused here
  // is not examined again until its revision changes.
  if (n == 0 || m.indices.empty()) return;
  // an index past the vertices would make the driver read outside the buffer
  if (*std::max_element(m.indices.begin(), m.indices.end()) >= n) return;
  staging_.resize(n * kStride);
  Vec3 lo = m.positions[0], hi = m.positions[0];
  g.translucent = false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char* v = staging_.data() + i * kStride;
    const Vec3 p = m.positions[i];
    const Vec3 normal = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
    const Color c = i < m.colors.size() ? m.colors[i] : Color{};
    std::memcpy(v, &p, 12);
    std::memcpy(v + 12, &normal, 12);
    const unsigned char rgba[4] = {unitToByte(c.r), unitToByte(c.g), unitToByte(c.b), unitToByte(c.a)};
    std::memcpy(v + 24, rgba, 4);
    g.translucent = g.translucent || rgba[3] < 255;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  g.center = (lo + hi) * 0.5f;
  // Box corners (0,0,0) and (2,4,4) give the centre (1,2,2) and a radius of 3.
  g.radius = glm::length(hi - lo) * 0.5f;
  g.boxMin = lo;
  g.boxMax = hi;
  if (!g.vao) {
    gl::GenVertexArrays(1, &g.vao);
    gl::GenBuffers(1, &g.vbo);
    gl::GenBuffers(1, &g.ibo);
  }
  gl::BindVertexArray(g.vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, g.vbo);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size()), staging_.data(), GL_STATIC_DRAW);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  // each face wound to agree with its corners' normals, so the rasteriser's facing tells the lit side
  woundIndices_.assign(m.indices.begin(), m.indices.end());
  for (size_t t = 0; t + 2 < woundIndices_.size(); t += 3) {
    uint32_t* f = woundIndices_.data() + t;
    const Vec3 a = m.positions[f[0]], b = m.positions[f[1]], c = m.positions[f[2]];
    Vec3 normal(0.0f);
    for (int k = 0; k < 3; ++k) normal += f[k] < m.normals.size() ? m.normals[f[k]] : Vec3(0, 1, 0);
    // For corners (0,0,0), (1,0,0), (0,1,0) the cross product is (0,0,1); normals along -z make
    // the dot product negative, and swapping the last two corners turns the face over.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(f[1], f[2]);
  }
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(woundIndices_.size() * sizeof(uint32_t)),
                 woundIndices_.data(), GL_STATIC_DRAW);
  gl::vertexAttribute(0, 3, GL_FLOAT, false, kStride, 0);
  gl::vertexAttribute(1, 3, GL_FLOAT, false, kStride, 12);
  gl::vertexAttribute(2, 4, GL_UNSIGNED_BYTE, true, kStride, 24);
  gl::BindVertexArray(0);
  g.indexCount = static_cast<int>(m.indices.size());
}

}  // namespace ballast::render
