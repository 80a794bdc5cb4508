#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/mesh.h"

namespace ballast::render {

// A mesh's vertex and index buffers on the GPU, with its bounds for culling.
struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
  uint64_t revision = 0;
  Vec3 center{0.0f};  // bounding sphere in the mesh's own frame
  float radius = 0;
  Vec3 boxMin{0.0f}, boxMax{0.0f};  // and its box
  bool translucent = false;  // some vertex colour is see-through
  long long lastUsed = 0;
  std::weak_ptr<const Mesh> source;
};

// Keeps one GPU copy per mesh, uploaded again when the mesh's revision changes.
class MeshCache {
 public:
  MeshCache() = default;
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();
  // The GPU copy of a mesh for this frame, or null when it has no triangles.
  const GpuMesh* get(const std::shared_ptr<const Mesh>& mesh, long long frame);
  // Frees copies of meshes that are gone or went unused for a while.
  void collect(long long frame);
  // Frees every copy (the scene was replaced).
  void clear();

 private:
  void upload(const Mesh& mesh, GpuMesh& g);
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::vector<unsigned char> staging_;
  std::vector<uint32_t> woundIndices_;
};

}  // namespace ballast::render
